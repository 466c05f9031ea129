// Load time and download size of the page (a benchmark, not a test):
//   node bench.mjs <site folder> [loads]
// Each load starts a fresh browser, so nothing is cached. The first paint
// of the window is the first WebGL draw (Qt draws its windows through
// WebGL), timed from the start of navigation. Served as a host would,
// pre-compressed (brotli, else gzip) and, for comparison, raw.
import { resolve } from "node:path";

import { chromium, launchOptions } from "./browser.mjs";
import { serve } from "./server.mjs";

const site = resolve(process.argv[2] || "");
const loads = Number(process.argv[3] || 10);

async function loadOnce(url) {
  const browser = await chromium.launch(launchOptions());
  try {
    const page = await browser.newPage({ viewport: { width: 700, height: 400 } });
    await page.addInitScript(() => {
      window.__firstDraw = null;
      for (const type of [WebGLRenderingContext, window.WebGL2RenderingContext].filter(Boolean))
        for (const name of ["drawArrays", "drawElements"]) {
          const draw = type.prototype[name];
          type.prototype[name] = function (...args) {
            if (window.__firstDraw === null) window.__firstDraw = performance.now();
            return draw.apply(this, args);
          };
        }
    });
    await page.goto(url);
    await page.waitForFunction(() => window.__firstDraw !== null && document.body.dataset.figures, null,
                               { timeout: 60000, polling: 10 });
    return await page.evaluate(() => {
      const entries = [performance.getEntriesByType("navigation")[0], ...performance.getEntriesByType("resource")];
      return {
        firstDraw: window.__firstDraw,
        transferred: entries.reduce((sum, e) => sum + e.transferSize, 0),
        files: entries.map((e) => [e.name.replace(/^.*\//, "") || "index.html", e.transferSize]),
      };
    });
  } finally {
    await browser.close();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const result = {};
for (const compressed of [true, false]) {
  const server = await serve(site, { compressed });
  try {
    const runs = [];
    for (let i = 0; i < loads; i++) runs.push(await loadOnce(server.url));
    const key = compressed ? "compressed" : "raw";
    result[key] = {
      firstDrawMedianMs: Math.round(median(runs.map((r) => r.firstDraw))),
      firstDrawMs: runs.map((r) => Math.round(r.firstDraw)),
      transferredBytes: runs[0].transferred,
      files: runs[0].files,
    };
  } finally {
    await server.close();
  }
}
console.log(JSON.stringify(result, null, 2));
const c = result.compressed;
console.log(`first window paint: median ${c.firstDrawMedianMs} ms of ${loads} cold loads (goal 800); ` +
            `transferred ${(c.transferredBytes / 1e6).toFixed(2)} MB compressed (goal 3.0 with brotli), ` +
            `${(result.raw.transferredBytes / 1e6).toFixed(2)} MB raw`);
