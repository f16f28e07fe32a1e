#version 300 es
// The smash's colour-channel offset: each channel of the scene picture is read
// at its own offset, in screen texture space (0..1 of the picture). With all
// six offsets at 0 it copies the picture unchanged, so the renderer may then
// leave the pass out.
#pragma unchanged_at_zero
precision highp float;
in highp vec2 vUv;
uniform sampler2D uScene;
uniform float _RedX;
uniform float _RedY;
uniform float _GreenX;
uniform float _GreenY;
uniform float _BlueX;
uniform float _BlueY;
out vec4 outColor;
void main() {
  outColor = vec4(texture(uScene, vUv + vec2(_RedX, _RedY)).r,
                  texture(uScene, vUv + vec2(_GreenX, _GreenY)).g,
                  texture(uScene, vUv + vec2(_BlueX, _BlueY)).b, 1.0);
}
