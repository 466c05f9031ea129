// A static server for the page, as a plain host serves it: the right types,
// and the pre-compressed copy when the browser accepts it and it exists.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { pathToFileURL } from "node:url";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
};

// Serves `root` on 127.0.0.1 at a free port; resolves to { url, close }.
// compressed: false serves the raw files only; types overrides the type a
// suffix is sent as; cutAfter, for a file name, sends only that many bytes
// of it and drops the connection, as a broken link does.
export function serve(root, { compressed = true, types = {}, cutAfter = {} } = {}) {
  const server = createServer(async (request, response) => {
    try {
      let path = decodeURIComponent(new URL(request.url, "http://x").pathname);
      if (path.endsWith("/")) path += "index.html";
      const file = join(root, normalize(path).replace(/^(\.\.[/\\])+/, ""));
      const accepts = compressed ? String(request.headers["accept-encoding"] || "") : "";
      let body = null, encoding = null;
      for (const [name, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
        if (!accepts.includes(name)) continue;
        try { body = await readFile(file + suffix); encoding = name; break; } catch { /* none */ }
      }
      if (!body) { await stat(file); body = await readFile(file); }
      const type = types[extname(file)] || kTypes[extname(file)] || "application/octet-stream";
      const headers = { "Content-Type": type,
                        "Cache-Control": "no-cache", "Content-Length": body.length };
      if (encoding) { headers["Content-Encoding"] = encoding; headers["Vary"] = "Accept-Encoding"; }
      response.writeHead(200, headers);
      const cut = cutAfter[path.replace(/^\//, "")];
      if (cut !== undefined) {
        response.write(body.subarray(0, cut), () => response.destroy());
        return;
      }
      response.end(body);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" });
      response.end("not found");
    }
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`,
                close: () => new Promise((done) => server.close(done)) });
    });
  });
}

// Run on its own (the Orca test's server): serves the folder given and
// prints its address.
//   node server.mjs <site folder>
if (import.meta.url === pathToFileURL(process.argv[1] || "").href) {
  const { url } = await serve(process.argv[2]);
  console.log(url);
}
