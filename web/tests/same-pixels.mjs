// The page's first window against the Linux build's at 100 % (a benchmark
// figure, not a test):
//   node same-pixels.mjs <site folder> <reference.png> <x> <y> <width> <height>
// The reference is the Linux window's first frame (startup_bench grab); the
// rectangle, in its pixels, is the level field's text, whose cursor blinks
// and is counted apart. Prints the counts of differing pixels as JSON.
import { readFileSync } from "node:fs";
import { resolve } from "node:path";

import { chromium, decoded, launchOptions } from "./browser.mjs";
import { serve } from "./server.mjs";

const [siteArg, referenceArg, ...maskArgs] = process.argv.slice(2);
const site = resolve(siteArg || "");
const reference = readFileSync(resolve(referenceArg || ""));
const [mx, my, mw, mh] = maskArgs.map(Number);

// Two PNGs (Buffers) decoded by the browser, compared pixel by pixel.
async function compare(page, a, b) {
  const [x, y] = [await decoded(page, a), await decoded(page, b)];
  if (x.width !== y.width || x.height !== y.height) return { size: [x.width, x.height, y.width, y.height] };
  let outside = 0, inside = 0;
  for (let py = 0; py < x.height; py++)
    for (let px = 0; px < x.width; px++) {
      const i = 4 * (py * x.width + px);
      if (x.data[i] === y.data[i] && x.data[i + 1] === y.data[i + 1] && x.data[i + 2] === y.data[i + 2]) continue;
      const masked = px >= mx && px < mx + mw && py >= my && py < my + mh;
      if (masked) inside++;
      else outside++;
    }
  return { width: x.width, height: x.height, differing: outside, differingInLevelText: inside };
}

const server = await serve(site);
const browser = await chromium.launch(launchOptions());
try {
  const page = await browser.newPage({ viewport: { width: 700, height: 400 } });
  await page.goto(server.url);
  // The window is up once the page has its figures; a frame is settled
  // when two grabs of the window a moment apart agree outside the cursor.
  await page.waitForFunction(() => document.body.dataset.figures, null, { timeout: 60000, polling: 50 });
  const box = await page.locator("#window").boundingBox();
  const clip = { x: box.x, y: box.y, width: box.width, height: box.height };
  let shot = await page.screenshot({ clip });
  for (let i = 0; i < 50; i++) {
    await page.waitForTimeout(100);
    const next = await page.screenshot({ clip });
    const settled = (await compare(page, shot, next)).differing === 0;
    shot = next;
    if (settled) break;
  }
  console.log(JSON.stringify(await compare(page, shot, reference)));
} finally {
  await browser.close();
  await server.close();
}
