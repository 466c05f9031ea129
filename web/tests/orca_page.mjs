// What the Orca test needs to know of the page in the Chromium it started,
// read over the DevTools protocol:
//   node orca_page.mjs <DevTools port> window
// waits until the program shows its window and prints where things are on the
// screen, in screen pixels: the client area's left and top (below the menu
// bar), then the middles of the menu bar's two items, "File" and "?" (x, y
// each). The test's Chromium runs full-screen (--kiosk) at device pixel ratio
// 1, so the page's pixels are the screen's.
import { chromium, clientOrigin, menuItems } from "./browser.mjs";

const [port, what] = process.argv.slice(2);
if (!port || what !== "window") {
  console.error("usage: node orca_page.mjs <DevTools port> window");
  process.exit(2);
}

const browser = await chromium.connectOverCDP(`http://127.0.0.1:${port}`);
try {
  const page = browser.contexts().flatMap((c) => c.pages()).find((p) => p.url().startsWith("http"));
  if (!page) throw new Error("no page is open");
  await page.waitForFunction(() => document.body.dataset.state === "running" && document.body.dataset.figures,
                             null, { timeout: 60000 });
  const screen = await page.evaluate(() => ({
    framed: window.outerWidth !== window.innerWidth || window.outerHeight !== window.innerHeight,
    ratio: window.devicePixelRatio,
  }));
  if (screen.framed || screen.ratio !== 1)
    throw new Error(`the page is not the whole screen at 1x: ${JSON.stringify(screen)}`);
  // The menu bar's items are there once the window is drawn.
  let items = [];
  for (const end = Date.now() + 60000; items.length < 2; await page.waitForTimeout(100)) {
    if (Date.now() > end) throw new Error("the window's menu bar was not drawn");
    items = await menuItems(page);
  }
  const client = await clientOrigin(page);
  console.log([client.x, client.y, items[0].x, items[0].y, items[1].x, items[1].y].map(Math.round).join(" "));
} finally {
  // Leaves the browser running: only this connection goes.
  await browser.close();
}
