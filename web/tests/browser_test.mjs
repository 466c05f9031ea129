// The web build in Debian's Chromium, headless: what a player sees and does.
//   node browser_test.mjs <site folder> <screenshot folder>
// Every wait is for a state the page or the browser reports; a check that
// fails is named, the rest still run, and the exit code is 1.
import { readFileSync } from "node:fs";
import { mkdir } from "node:fs/promises";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { chromium, kClient, launchOptions, pixels } from "./browser.mjs";
import { serve } from "./server.mjs";

const [site, shots] = process.argv.slice(2).map((p) => resolve(p));
if (!site || !shots) {
  console.error("usage: node browser_test.mjs <site folder> <screenshot folder>");
  process.exit(2);
}
await mkdir(shots, { recursive: true });
const golden = readGolden(fileURLToPath(new URL("../../cli/heroes_table_golden.csv", import.meta.url)));

// Heroes and levels read back through the page, against the golden sheet:
// every race, melee and ranged, each primary attribute, both ends of the
// level range. Consecutive heroes differ: a second click on the current
// hero resets its level.
const kHeroLevels = [[1, 1], [2, 10], [7, 4], [13, 6], [20, 9], [24, 2], [18, 10], [11, 3]];
const kTimeout = 20000;

let failures = 0;
async function check(name, body) {
  try {
    await body();
    console.log(`ok   ${name}`);
  } catch (error) {
    failures++;
    console.log(`FAIL ${name}\n     ${String(error.stack || error).split("\n").join("\n     ")}`);
  }
}
function expect(condition, message) {
  if (!condition) throw new Error(message);
}

// Polls `probe` until it returns a truthy value; throws with `what` and the
// last value seen when it has not within the time.
async function until(what, probe, timeout = kTimeout) {
  const end = Date.now() + timeout;
  let last;
  for (;;) {
    last = await probe();
    if (last && (!Array.isArray(last) || last.length)) return last;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}; last seen: ${JSON.stringify(last)}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

function readGolden(file) {
  const [head, ...lines] = readFileSync(file, "utf8").trim().split(/\r?\n/);
  const names = head.split(",");
  const rows = new Map();
  for (const line of lines) {
    const cells = line.split(",");
    const row = Object.fromEntries(names.map((n, i) => [n, cells[i]]));
    rows.set(`${row.index}/${row.level}`, row);
  }
  return rows;
}

// The figures as the browser's accessibility tree has them: the names of
// the text nodes inside the page's "Hero figures" region.
async function mirrorLines(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const region = nodes.find((n) => n.role?.value === "region" && n.name?.value === "Hero figures");
    if (!region) return [];
    const lines = [];
    const walk = (id) => {
      const node = byId.get(id);
      if (!node) return;
      if (node.role?.value === "listitem") {
        lines.push(textOf(node, byId));
        return;
      }
      for (const child of node.childIds || []) walk(child);
    };
    walk(region.nodeId);
    return lines;
  } finally {
    await cdp.detach();
  }
}
function textOf(node, byId) {
  if (node.role?.value === "StaticText") return node.name?.value || "";
  return (node.childIds || []).map((id) => byId.get(id)).filter(Boolean).map((n) => textOf(n, byId)).join("");
}
// The role and name of every node with one, for the report.
async function accessibleSummary(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    return nodes.filter((n) => !n.ignored && n.role?.value !== "InlineTextBox")
      .map((n) => `${n.role?.value}${n.name?.value ? ` "${n.name.value}"` : ""}`);
  } finally {
    await cdp.detach();
  }
}

function expectedLines(row) {
  return [
    `Hero: ${row.name}`,
    `Race: ${row.race}`,
    `Level: ${row.level}`,
    `Damage: ${row.damage_min} - ${row.damage_max}`,
    `Armor: ${row.armor}`,
    `Primary Attribute: ${row.primary}`,
    `Strength: ${row.strength}`,
    `Agility: ${row.agility}`,
    `Intelligence: ${row.intelligence}`,
    `Health: ${row.health}`,
    `Mana: ${row.mana}`,
  ];
}
function missingLines(lines, row) {
  const missing = expectedLines(row).filter((l) => !lines.includes(l));
  const range = Number(row.attack_range) > 0 ? `Range: ${row.attack_range}` : "Range: Meele";
  if (!lines.some((l) => l.startsWith("Attack Type:") && l.includes(range))) missing.push(range);
  if (!lines.some((l) => l.includes(`Damage reducation (${row.damage_reduction}%)`)))
    missing.push(`Damage reducation (${row.damage_reduction}%)`);
  return missing;
}

// The window's client area on the page, in CSS pixels.
async function clientOrigin(page) {
  const box = await page.locator("#window").boundingBox();
  return { x: box.x, y: box.y + box.height - kClient.height, menu: box.height - kClient.height, box };
}
async function clickClient(page, x, y) {
  const o = await clientOrigin(page);
  await page.mouse.click(o.x + x, o.y + y);
}
const heroCentre = (n) => ({ x: 8 + 36 * ((n - 1) % 4) + 19, y: 8 + 36 * Math.floor((n - 1) / 4) + 19 });
const kLevelField = { x: 168 + 72 + 14, y: 48 + 11 };
const kArmorIcon = { x: 168 + 128 + 12, y: 112 + 12 };
// The About window stands at the design's place, pulled back inside the
// page's window area: its right and bottom edges are the area's.
const kAbout = { width: 372, height: 139 };

async function shot(page, name) {
  await page.screenshot({ path: join(shots, `${name}.png`) });
}

// The menu bar's items, found by their ink: runs of dark columns on its grey.
async function menuItems(page) {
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

// Share of pixels in the About window's place that are its yellow title.
async function aboutShown(page) {
  const o = await clientOrigin(page);
  const image = await pixels(page, { x: o.box.x + o.box.width - kAbout.width, y: o.box.y + o.box.height - kAbout.height,
                                     width: kAbout.width, height: kAbout.height });
  return image.count(([r, g, b]) => r > 240 && g > 240 && b < 40) > 50;
}
async function openAbout(page) {
  const items = await until("two menu bar items", async () => ((await menuItems(page)).length >= 2 ? menuItems(page) : null));
  await page.mouse.click(items[1].x, items[1].y);
  if (process.env.VELLMAR_TEST_VERBOSE) console.log(`     menu items at ${JSON.stringify(items)}`);
  await shot(page, "help-menu");
  // "About..." is the menu's one item, just below its title.
  const o = await clientOrigin(page);
  await page.mouse.click(items[1].x + 20, o.y + 11);
  await until("the About window", () => aboutShown(page));
}

async function newPage(browser, scale = 1) {
  const context = await browser.newContext({ viewport: { width: 700, height: 400 }, deviceScaleFactor: scale });
  // What the program hands to the browser to open, besides opening it.
  await context.addInitScript(() => {
    window.__opened = [];
    const open = window.open.bind(window);
    window.open = (url, ...rest) => {
      window.__opened.push(String(url));
      return open(url, ...rest);
    };
  });
  const page = await context.newPage();
  page.on("pageerror", (e) => console.log(`     page error: ${e.message}`));
  if (process.env.VELLMAR_TEST_VERBOSE) page.on("console", (m) => console.log(`     console: ${m.text()}`));
  return page;
}
async function load(page, url) {
  await page.goto(url);
  await until("the first figures in the page", () => page.evaluate(() => document.body.dataset.figures));
  await until("the window drawn", async () => {
    const o = await clientOrigin(page);
    const image = await pixels(page, { x: o.x, y: o.y, width: kClient.width, height: kClient.height });
    // The hero pictures are colourful; an undrawn canvas is not.
    return image.count(([r, g, b]) => Math.max(r, g, b) - Math.min(r, g, b) > 80) > 2000;
  });
}

const server = await serve(site);
const browser = await chromium.launch(launchOptions());
try {
  const page = await newPage(browser);

  await check("the page loads, names itself and paints the window at its size", async () => {
    await load(page, server.url);
    expect((await page.title()) === "Vellmar's heroes", `title is "${await page.title()}"`);
    const o = await clientOrigin(page);
    expect(o.box.width === kClient.width && o.menu > 10 && o.menu < 30,
           `window area ${o.box.width} x ${o.box.height}`);
    const icon = await page.evaluate(() => document.querySelector("link[rel=icon]")?.href);
    expect(icon && (await page.request.get(icon)).ok(), `favicon ${icon}`);
    await shot(page, "loaded");
  });

  await check("the accessibility tree has the figures of the first hero", async () => {
    const lines = await until("the figures in the accessibility tree", () => mirrorLines(page));
    const missing = missingLines(lines, golden.get("1/1"));
    expect(!missing.length, `missing ${JSON.stringify(missing)} in ${JSON.stringify(lines)}`);
    console.log(`     accessibility tree: ${JSON.stringify(await accessibleSummary(page))}`);
  });

  for (const [hero, level] of kHeroLevels) {
    await check(`hero ${hero} at level ${level} shows the golden sheet's figures`, async () => {
      await clickClient(page, heroCentre(hero).x, heroCentre(hero).y);
      const name = golden.get(`${hero}/1`).name;
      await until(`hero ${name} shown`, async () => (await mirrorLines(page)).includes(`Hero: ${name}`));
      await clickClient(page, kLevelField.x, kLevelField.y);
      await page.keyboard.press("Control+A");
      await page.keyboard.type(String(level));
      const row = golden.get(`${hero}/${level}`);
      let lines = [];
      try {
        await until(`level ${level}`, async () => {
          lines = await mirrorLines(page);
          return !missingLines(lines, row).length;
        });
      } catch {
        throw new Error(`missing ${JSON.stringify(missingLines(lines, row))} in ${JSON.stringify(lines)}`);
      }
      await shot(page, `hero-${hero}-level-${level}`);
    });
  }

  await check("the armor icon's hint shows its text", async () => {
    const o = await clientOrigin(page);
    await page.mouse.move(o.x + kArmorIcon.x, o.y + kArmorIcon.y);
    // The hint: a box of the tooltip colour below the pointer, holding as
    // many dark lines of text as the hint has lines.
    const region = { x: o.box.x, y: o.y + kArmorIcon.y, width: o.box.width, height: o.box.y + o.box.height - (o.y + kArmorIcon.y) };
    const hint = (await mirrorLines(page)).find((l) => l.startsWith("Armor Type:"));
    const expected = hint.split("; ").length;
    // The box can be on the page before all its lines are: wait for them.
    let seen = 0;
    const lines = await until(`the hint's ${expected} lines`, async () => {
      const image = await pixels(page, region);
      const pale = ([r, g, b]) => r > 240 && g > 240 && b > 190 && b < 240;
      let rows = 0, inText = false, paleRows = 0;
      for (let y = 0; y < image.height; y++) {
        let paleCount = 0, ink = 0;
        for (let x = 0; x < image.width; x++) {
          const p = image.at(x, y);
          if (pale(p)) paleCount++;
          else if (p[0] + p[1] + p[2] < 150 && paleCount) ink++;
        }
        if (paleCount > 100) paleRows++;
        const text = paleCount > 100 && ink > 3;
        if (text && !inText) rows++;
        inText = text;
      }
      seen = paleRows > 20 ? rows : 0;
      return seen >= expected ? seen : 0;
    }).catch(async (error) => {
      await shot(page, "armor-hint-failed");
      throw new Error(`${error.message}; text lines seen: ${seen}`);
    });
    expect(lines >= expected, `the hint box has ${lines} lines of text, the hint ${expected}: ${hint}`);
    await shot(page, "armor-hint");
    await page.mouse.move(o.box.x - 50, o.box.y - 50);
  });

  await check("the armor icon opens armor.html in a new tab", async () => {
    const [tab] = await Promise.all([
      page.context().waitForEvent("page", { timeout: kTimeout }),
      clickClient(page, kArmorIcon.x, kArmorIcon.y),
    ]);
    await tab.waitForLoadState("load");
    expect(new URL(tab.url()).pathname === "/armor.html", `new tab at ${tab.url()}`);
    expect((await tab.locator("body").innerText()).length > 100, "armor.html is empty");
    await tab.screenshot({ path: join(shots, "armor-tab.png") });
    await tab.close();
  });

  await check("? > About... opens the About window modally, and OK, Enter and Space close it", async () => {
    const before = await mirrorLines(page);
    await openAbout(page);
    await shot(page, "about");
    // A click on a hero while it is open changes nothing: the window
    // takes no input.
    await clickClient(page, heroCentre(5).x, heroCentre(5).y);
    const o = await clientOrigin(page);
    // OK, at its place in the About window.
    await page.mouse.click(o.box.x + o.box.width - kAbout.width + 288 + 37, o.box.y + o.box.height - kAbout.height + 104 + 12);
    await until("the About window closed by OK", async () => !(await aboutShown(page)));
    const after = await mirrorLines(page);
    expect(JSON.stringify(after) === JSON.stringify(before), `the hero changed behind the About window: ${JSON.stringify(after)}`);
    for (const key of ["Enter", "Space"]) {
      await openAbout(page);
      await page.keyboard.press(key);
      await until(`the About window closed by ${key}`, async () => !(await aboutShown(page)));
    }
    // Afterwards the main window takes clicks again.
    await clickClient(page, heroCentre(5).x, heroCentre(5).y);
    await until("hero 5 after the About window", async () => (await mirrorLines(page)).includes(`Hero: ${golden.get("5/1").name}`));
    await shot(page, "after-about");
  });

  await check("the About window's web and mail links hand their addresses to the browser", async () => {
    await openAbout(page);
    const o = await clientOrigin(page);
    const left = o.box.x + o.box.width - kAbout.width, top = o.box.y + o.box.height - kAbout.height;
    for (const [y, what] of [[40 + 6, /^https?:\/\//], [96 + 6, /^mailto:/]]) {
      await page.mouse.click(left + 8 + 30, top + y);
      await until(`an address matching ${what}`, () => page.evaluate((source) => window.__opened.some((u) => new RegExp(source).test(u)), what.source));
    }
    const opened = await page.evaluate(() => window.__opened);
    console.log(`     handed to the browser: ${JSON.stringify(opened)}`);
    // Tabs the links opened have nowhere to go here (no network).
    for (const other of page.context().pages()) if (other !== page) await other.close();
    await page.keyboard.press("Enter");
    await until("the About window closed", async () => !(await aboutShown(page)));
  });

  await check("File > Exit ends the program, the page says so and starts it again", async () => {
    const items = await menuItems(page);
    await page.mouse.click(items[0].x, items[0].y);
    const o = await clientOrigin(page);
    await page.mouse.click(items[0].x + 10, o.y + 11);
    await until("the page's notice", () => page.evaluate(() => document.body.dataset.state === "ended"));
    const notice = await page.locator("#status").innerText();
    expect(/has ended/.test(notice), `notice: ${notice}`);
    expect(!(await page.locator("canvas").count()), "the window's canvas is still there");
    await shot(page, "ended");
    await page.getByRole("button", { name: "Start again" }).click();
    await until("the program again", () => page.evaluate(() => document.body.dataset.state === "running" && document.body.dataset.figures));
    await shot(page, "started-again");
  });

  await check("while the program loads the page says so, with no picture of its own", async () => {
    const waiting = await newPage(browser);
    try {
      // The program's download is held until the page has been looked at.
      let release;
      const held = new Promise((r) => { release = r; });
      await waiting.route("**/vellmar-heroes.wasm", async (route) => { await held; await route.continue(); });
      await waiting.goto(server.url);
      const text = await until("the loading line", () => waiting.evaluate(() => document.body.dataset.state === "loading" && document.getElementById("status").innerText));
      expect(/Loading Vellmar's heroes/.test(text), `status: ${text}`);
      expect(!(await waiting.locator("img, svg").count()), "the page shows a picture while loading");
      await shot(waiting, "loading");
      release();
      await until("the program after the held download", () => waiting.evaluate(() => document.body.dataset.figures));
    } finally {
      await waiting.context().close();
    }
  });

  await check("a browser without WebAssembly gets a clear message", async () => {
    const old = await newPage(browser);
    try {
      await old.addInitScript(() => { delete window.WebAssembly; });
      await old.goto(server.url);
      await until("the failure notice", () => old.evaluate(() => document.body.dataset.state === "failed"));
      const text = await old.locator("#status").innerText();
      expect(/no WebAssembly/.test(text), `status: ${text}`);
      expect(!(await old.locator("canvas").count()), "a canvas without a program");
      await shot(old, "no-webassembly");
    } finally {
      await old.context().close();
    }
  });

  // High-density screens get the 2x and 3x renderings: the hero pictures
  // are finer than the 1x picture blown up.
  const reference = await pixels(page, { ...(await clientOrigin(page)), width: 38, height: 38, offset: { x: 8, y: 8 } });
  for (const scale of [2, 3]) {
    await check(`at device pixel ratio ${scale} the window uses its ${scale}x pictures`, async () => {
      const dense = await newPage(browser, scale);
      try {
        await load(dense, server.url);
        const o = await clientOrigin(dense);
        expect(o.box.width === kClient.width, `window area ${o.box.width} CSS pixels wide`);
        const image = await pixels(dense, { ...o, width: 38, height: 38, offset: { x: 8, y: 8 } });
        expect(image.width === 38 * scale, `picture ${image.width} pixels wide`);
        let differ = 0;
        for (let y = 0; y < image.height; y++)
          for (let x = 0; x < image.width; x++) {
            const a = image.at(x, y), b = reference.at(Math.floor(x / scale), Math.floor(y / scale));
            if (Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]) > 60) differ++;
          }
        expect(differ > image.width * image.height * 0.05, `only ${differ} pixels differ from the 1x picture blown up`);
        await dense.screenshot({ path: join(shots, `scale-${scale}x.png`) });
      } finally {
        await dense.context().close();
      }
    });
  }
} finally {
  await browser.close();
  await server.close();
}
if (failures) {
  console.log(`${failures} check(s) failed; screenshots in ${shots}`);
  process.exit(1);
}
console.log(`All checks passed; screenshots in ${shots}`);
