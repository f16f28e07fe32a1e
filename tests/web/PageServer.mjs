// What the browser test and the start-up figures share: a static server of
// the page's folder on loopback, and the phone the page is played on.

import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

// A phone held in landscape: CSS pixels, with touch and three device pixels a CSS pixel.
export const kPhone = { width: 844, height: 390 };
export const kPhoneContext = { viewport: kPhone, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export const kBrowserArgs = ["--disable-background-networking", "--disable-component-update",
                             "--disable-sync", "--no-first-run", "--disable-quic"];

const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png", ".json": "application/json",
  ".webmanifest": "application/manifest+json",
};

// A static server of the page's folder; nothing outside it is served. Every
// answer asks the browser to check with the server before it reuses a file.
export function serve(folder) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const relative = normalize(path === "/" ? "/index.html" : path);
    if (relative.includes("..")) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(join(folder, relative));
      response.writeHead(200, { "Content-Type": kTypes[extname(relative)] || "application/octet-stream",
                                "Cache-Control": "no-cache" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}
