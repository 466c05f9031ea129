// Debian's Chromium as the tests and the benchmark start it, and reading
// pixels of the page.
import { chromium } from "playwright-core";

export { chromium };

// The main window's client area, below the menu bar, in CSS pixels.
export const kClient = { width: 500, height: 236 };

// Headless, as root, with WebGL on the CPU (the window is drawn through
// WebGL), and off the network: only the local server answers.
export function launchOptions() {
  return {
    executablePath: process.env.VELLMAR_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: [
      "--no-sandbox",
      "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1",
    ],
  };
}

// A screenshot through the DevTools protocol session `cdp`, for pages whose
// zoom or density a test changes through it: Playwright's own screenshot
// puts back the page's first metrics. `clip` in CSS pixels of the page.
export async function captured(cdp, clip) {
  const { data } = await cdp.send("Page.captureScreenshot", { format: "png", ...(clip && { clip: { ...clip, scale: 1 } }) });
  return Buffer.from(data, "base64");
}

// A PNG (a Buffer) as RGBA pixels, decoded by the browser of `page`.
export async function decoded(page, png) {
  const { width, height, rgba } = await page.evaluate(async (source) => {
    const image = new Image();
    image.src = `data:image/png;base64,${source}`;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const bytes = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, rgba: btoa(text) };
  }, png.toString("base64"));
  return { width, height, data: Buffer.from(rgba, "base64") };
}

// The page's pixels in a rectangle given in CSS pixels ({x, y, width,
// height}, plus an optional offset {x, y}), at the device's resolution,
// through `cdp` where given (see captured). The browser decodes its own
// screenshot.
export async function pixels(page, area, cdp = null) {
  const x = area.x + (area.offset?.x || 0), y = area.y + (area.offset?.y || 0);
  const clip = { x, y, width: area.width, height: area.height };
  const png = cdp ? await captured(cdp, clip) : await page.screenshot({ clip });
  const { width, height, data } = await decoded(page, png);
  return {
    width, height,
    at(px, py) { const i = 4 * (py * width + px); return [data[i], data[i + 1], data[i + 2], data[i + 3]]; },
    count(test) {
      let n = 0;
      for (let i = 0; i < data.length; i += 4) if (test([data[i], data[i + 1], data[i + 2], data[i + 3]])) n++;
      return n;
    },
    // How many pixels differ from another picture of the same size (all
    // of them where the sizes differ).
    differing(other) {
      if (other.width !== width || other.height !== height) return width * height;
      let n = 0;
      for (let i = 0; i < data.length; i += 4)
        if (data[i] !== other.data[i] || data[i + 1] !== other.data[i + 1] || data[i + 2] !== other.data[i + 2]) n++;
      return n;
    },
    data,
  };
}

// The window's client area on the page, in CSS pixels.
export async function clientOrigin(page) {
  const box = await page.locator("#window").boundingBox();
  return { x: box.x, y: box.y + box.height - kClient.height, menu: box.height - kClient.height, box };
}
// The menu bar's items, found by their ink: runs of dark columns on its grey.
export async function menuItems(page) {
  const o = await clientOrigin(page);
  const image = await pixels(page, { x: o.box.x, y: o.box.y, width: o.box.width, height: o.menu });
  const dark = [];
  for (let x = 0; x < image.width; x++) {
    let ink = false;
    for (let y = 0; y < image.height && !ink; y++) {
      const [r, g, b] = image.at(x, y);
      ink = r + g + b < 200;
    }
    dark.push(ink);
  }
  const items = [];
  for (let x = 0; x < dark.length; x++) {
    if (!dark[x]) continue;
    const last = items[items.length - 1];
    if (last && x - last.right <= 8) last.right = x;
    else items.push({ left: x, right: x });
  }
  return items.map((i) => ({ x: o.box.x + (i.left + i.right) / 2, y: o.box.y + o.menu / 2 }));
}
