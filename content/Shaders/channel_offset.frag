#version 300 es
// The smash's colour-channel offset and the impact's flash in one pass: each
// channel of the scene picture is read at its own offset, in screen texture
// space (0..1 of the picture), then the flash colour (_FlashR, _FlashG,
// _FlashB, 0..1) is laid over it at strength _FlashA (0..1). The renderer
// samples the picture pixel for pixel, so an offset rounds to whole pixels.
// With all ten properties at 0 (the offsets within half a pixel) it copies
// the picture unchanged, so the renderer may then leave the pass out.
#pragma unchanged_at_zero
#pragma texel_offsets _RedX _RedY _GreenX _GreenY _BlueX _BlueY
precision mediump float;
in highp vec2 vUv;
uniform lowp sampler2D uScene;
uniform highp float _RedX;
uniform highp float _RedY;
uniform highp float _GreenX;
uniform highp float _GreenY;
uniform highp float _BlueX;
uniform highp float _BlueY;
uniform float _FlashR;
uniform float _FlashG;
uniform float _FlashB;
uniform float _FlashA;
out lowp vec4 outColor;
void main() {
  lowp vec3 picture = vec3(texture(uScene, vUv + vec2(_RedX, _RedY)).r,
                           texture(uScene, vUv + vec2(_GreenX, _GreenY)).g,
                           texture(uScene, vUv + vec2(_BlueX, _BlueY)).b);
  outColor = vec4(mix(picture, vec3(_FlashR, _FlashG, _FlashB), _FlashA), 1.0);
}
