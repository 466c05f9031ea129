// The web build in Debian's Chromium, headless: what a player sees and does.
//   node browser_test.mjs <site folder> <screenshot folder>
// Every wait is for a state the page or the browser reports; a check that
// fails is named, the rest still run, and the exit code is 1.
import { readFileSync, statSync } from "node:fs";
import { mkdir, rm, writeFile } from "node:fs/promises";
import { join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

import { captured, chromium, clientOrigin, kClient, launchOptions, menuItems, pixels } from "./browser.mjs";
import { serve } from "./server.mjs";

const [site, shots] = process.argv.slice(2).map((p) => resolve(p));
if (!site || !shots) {
  console.error("usage: node browser_test.mjs <site folder> <screenshot folder>");
  process.exit(2);
}
await rm(shots, { recursive: true, force: true });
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

// The browser's accessibility tree, as a screen reader gets it.
async function axTree(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const find = (test) => nodes.find((n) => !n.ignored && test(n));
    return { nodes, byId, find };
  } finally {
    await cdp.detach();
  }
}
const roleOf = (node) => node?.role?.value;
const nameOf = (node) => node?.name?.value || "";
const propertyOf = (node, name) => node?.properties?.find((p) => p.name === name)?.value?.value;
function textOf(node, byId) {
  if (roleOf(node) === "StaticText") return nameOf(node);
  return (node.childIds || []).map((id) => byId.get(id)).filter(Boolean).map((n) => textOf(n, byId)).join("");
}
// The lines a screen reader reads inside a node: its headings, paragraphs
// and list items, each with its role.
function linesIn(tree, node) {
  const lines = [];
  const walk = (id) => {
    const n = tree.byId.get(id);
    if (!n) return;
    if (["heading", "paragraph", "listitem"].includes(roleOf(n))) {
      lines.push({ role: roleOf(n), text: textOf(n, tree.byId) });
      return;
    }
    for (const child of n.childIds || []) walk(child);
  };
  if (node) walk(node.nodeId);
  return lines;
}
const figureRegion = (tree) => tree.find((n) => roleOf(n) === "region" && nameOf(n) === "Hero figures");
// The figures as the browser's accessibility tree has them: the text of the
// lines inside the page's "Hero figures" region.
async function mirrorLines(page) {
  const tree = await axTree(page);
  return linesIn(tree, figureRegion(tree)).map((l) => l.text);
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

// The lines the copy has for a row of the golden sheet: the window's
// captions without their colons, "to" for the range's dash and "percent" for
// the percent sign, which speech drops.
function expectedLines(row) {
  const range = Number(row.attack_range) > 0 ? row.attack_range : "Meele";
  return [
    row.name,
    `Race ${row.race}`,
    `Level ${row.level}`,
    `Damage ${row.damage_min} to ${row.damage_max}`,
    `Range ${range}`,
    `Armor ${row.armor}`,
    `Damage reducation ${row.damage_reduction} percent`,
    `Primary Attribute ${row.primary[0].toUpperCase()}${row.primary.slice(1)}`,
    `Strength ${row.strength}`,
    `Agility ${row.agility}`,
    `Intelligence ${row.intelligence}`,
    `Health ${row.health}`,
    `Mana ${row.mana}`,
  ];
}
function missingLines(lines, row) {
  return expectedLines(row).filter((l) => !lines.includes(l));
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

// Clicks hero button `hero`, types `level` into the level field and waits
// for the golden sheet's figures in the page's copy.
async function choose(page, hero, level) {
  await clickClient(page, heroCentre(hero).x, heroCentre(hero).y);
  const name = golden.get(`${hero}/1`).name;
  await until(`hero ${name} shown`, async () => (await mirrorLines(page)).includes(name));
  await typeLevel(page, level, () => clickClient(page, kLevelField.x, kLevelField.y));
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
}
// Gives the window a click (`click`), then types `level` over the level
// field's text, which holds the keyboard whatever was clicked.
async function typeLevel(page, level, click) {
  await click();
  await page.keyboard.press("Control+A");
  await page.keyboard.type(String(level));
}
const shownLevel = async (page) => (await mirrorLines(page)).find((l) => l.startsWith("Level "));

// The largest difference of mean colour between `block`-pixel squares of a
// picture and the same squares of it shown at another scale.
function worstBlock(reference, image, block) {
  const scale = image.width / reference.width;
  const mean = (picture, x0, y0, x1, y1) => {
    const sum = [0, 0, 0];
    for (let y = y0; y < y1; y++)
      for (let x = x0; x < x1; x++) {
        const p = picture.at(x, y);
        for (let c = 0; c < 3; c++) sum[c] += p[c];
      }
    const n = Math.max(1, (x1 - x0) * (y1 - y0));
    return sum.map((v) => v / n);
  };
  let worst = { difference: 0, x: 0, y: 0 };
  for (let y = 0; y + block <= reference.height; y += block)
    for (let x = 0; x + block <= reference.width; x += block) {
      const a = mean(reference, x, y, x + block, y + block);
      const b = mean(image, Math.round(x * scale), Math.round(y * scale),
                     Math.min(image.width, Math.round((x + block) * scale)), Math.min(image.height, Math.round((y + block) * scale)));
      const difference = Math.round(Math.max(...a.map((v, c) => Math.abs(v - b[c]))));
      if (difference > worst.difference) worst = { difference, x, y };
    }
  return worst;
}

async function shot(page, name) {
  await page.screenshot({ path: join(shots, `${name}.png`) });
}

// Whether the About window's OK button stands at its place: a pale face
// where the main window has the black of its Statistics box, at any zoom.
async function aboutShown(page, cdp = null) {
  const o = await clientOrigin(page);
  const ok = { x: o.box.x + o.box.width - kAbout.width + 288 + 4, y: o.box.y + o.box.height - kAbout.height + 104 + 4,
               width: 75 - 8, height: 25 - 8 };
  const image = await pixels(page, ok, cdp);
  return image.count(([r, g, b]) => Math.min(r, g, b) > 200) > image.width * image.height * 0.6;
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

// A page in a context of its own: 700 x 400 CSS pixels at device pixel
// ratio `scale`, or as `options` say (a phone's).
async function newPage(browser, scale = 1, options = {}) {
  const context = await browser.newContext({ viewport: { width: 700, height: 400 }, deviceScaleFactor: scale, ...options });
  // What the program hands to the browser to open, besides opening it.
  await context.addInitScript(() => {
    window.__opened = [];
    const open = window.open.bind(window);
    window.open = (url, ...rest) => {
      window.__opened.push(String(url));
      return open(url, ...rest);
    };
    // What the page gives its screen reader to announce, one entry each time.
    window.__announced = [];
    document.addEventListener("DOMContentLoaded", () => {
      const region = document.getElementById("announcement");
      if (region) new MutationObserver(() => window.__announced.push(region.textContent))
        .observe(region, { childList: true, subtree: true, characterData: true });
    });
  });
  const page = await context.newPage();
  page.on("pageerror", (e) => console.log(`     page error: ${e.message}`));
  if (process.env.VELLMAR_TEST_VERBOSE) page.on("console", (m) => console.log(`     console: ${m.text()}`));
  return page;
}
// The one line the page announces: the text of its live region, as the
// accessibility tree has it.
async function announced(page) {
  const tree = await axTree(page);
  const live = tree.nodes.filter((n) => !n.ignored && propertyOf(n, "live") === "polite" && roleOf(n) !== "StaticText"
                                        && roleOf(n) !== "InlineTextBox" && propertyOf(n, "atomic"));
  return live.map((n) => textOf(n, tree.byId));
}
// A follower of the page's copy: follow(what, action) runs `action`, waits
// for the copy's next update and returns what was announced meanwhile. Each
// update comes with one announcement; a late second one would show as a
// change between two actions, which the next call reports.
function copyFollower(page) {
  let last = null;
  const counts = () => page.evaluate(() => ({ figures: Number(document.body.dataset.figures || 0),
                                              announced: window.__announced.length }));
  return async function follow(what, action) {
    const before = await counts();
    if (last) expect(before.figures === last.figures && before.announced === last.announced,
                     `the copy changed by itself before ${what}: ${JSON.stringify([last, before])}`);
    await action();
    last = await until(`the copy after ${what}`, async () => {
      const now = await counts();
      return now.figures > before.figures && now.announced > before.announced ? now : null;
    });
    expect(last.figures - before.figures === 1, `${last.figures - before.figures} updates of the figures for ${what}`);
    return page.evaluate((from) => window.__announced.slice(from), before.announced);
  };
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

  await check("the program is a named widget that takes its own keys, and has the keyboard", async () => {
    // The window area while the program loads, then the canvas in it, which
    // has the keyboard.
    const tree = await axTree(page);
    const programs = tree.nodes.filter((n) => !n.ignored && roleOf(n) === "application");
    expect(programs.length === 2, `${programs.length} nodes with the role application`);
    for (const program of programs) {
      expect(nameOf(program) === "Vellmar's heroes", `the program is named "${nameOf(program)}"`);
      expect(/level/i.test(program.description?.value || ""), `its description: "${program.description?.value}"`);
    }
    expect(programs.some((n) => propertyOf(n, "focused")), "the program has not the focus");
    expect(await page.evaluate(() => document.activeElement.getAttribute("role") === "application" &&
                                     document.activeElement.closest("#window") !== null),
           "the focused element is not the program in the window area");
    expect(await page.evaluate(() => document.querySelectorAll("#window [role=application]").length === 1),
           "more than one element is the program");
    const start = await announced(page);
    expect(start.join() === "Vellmar's heroes, Archmage, level 1", `announced at start: ${JSON.stringify(start)}`);
  });

  await check("the figures read as plain lines, with words for the signs speech drops", async () => {
    const tree = await axTree(page);
    const lines = linesIn(tree, figureRegion(tree));
    expect(lines.every((l) => l.role !== "listitem"), "the figures are list items");
    expect(lines.filter((l) => l.role === "heading").map((l) => l.text).join() === "Archmage,Statistics",
           `headings ${JSON.stringify(lines.filter((l) => l.role === "heading"))}`);
    const signs = lines.filter((l) => /[:%()]| - |^- /.test(l.text));
    expect(!signs.length, `lines with signs speech drops: ${JSON.stringify(signs)}`);
    const live = tree.nodes.filter((n) => !n.ignored && propertyOf(n, "live") &&
                                          linesIn(tree, n).some((l) => l.text === "Strength 14"));
    expect(!live.length, "the figures are in a live region");
  });

  await check("each change is announced as one short line", async () => {
    const cases = [
      ["a click on Blade Master", () => clickClient(page, heroCentre(6).x, heroCentre(6).y), "Blade Master, level 1"],
      ["Up", () => page.keyboard.press("ArrowUp"), "Level 2"],
      ["a typed level", async () => { await page.keyboard.press("Control+A"); await page.keyboard.type("7"); }, "Level 7"],
      ["a second click on Blade Master", () => clickClient(page, heroCentre(6).x, heroCentre(6).y), "Blade Master, level 1"],
      ["a click on Archmage", () => clickClient(page, heroCentre(1).x, heroCentre(1).y), "Archmage, level 1"],
    ];
    await clickClient(page, kLevelField.x, kLevelField.y);
    const follow = copyFollower(page);
    for (const [what, action, expected] of cases) {
      const texts = await follow(what, action);
      expect(texts.length === 1 && texts[0] === expected, `${what} announced ${JSON.stringify(texts)}, not "${expected}"`);
      const live = await announced(page);
      expect(live.join() === expected, `after ${what} the live region reads ${JSON.stringify(live)}`);
    }
  });

  await check("a hero chosen from the page's copy shows the golden sheet's figures; Tab stays in the window", async () => {
    const row = golden.get("15/1");
    const follow = copyFollower(page);
    const texts = await follow("a press of the copy's button", () =>
      // What a screen reader's press does: a click on the element itself.
      page.locator("#hero-chooser button", { hasText: row.name }).evaluate((b) => b.click()));
    expect(texts.join() === `${row.name}, level 1`, `announced ${JSON.stringify(texts)}`);
    const lines = await mirrorLines(page);
    expect(!missingLines(lines, row).length, `missing ${JSON.stringify(missingLines(lines, row))} in ${JSON.stringify(lines)}`);
    const tree = await axTree(page);
    const group = tree.find((n) => roleOf(n) === "group" && nameOf(n) === "Heroes");
    const buttons = (group?.childIds || []).map((id) => tree.byId.get(id)).filter((n) => roleOf(n) === "button");
    expect(buttons.length === 24, `${buttons.length} hero buttons in the copy`);
    const pressed = buttons.filter((b) => propertyOf(b, "pressed") === "true").map(nameOf);
    expect(pressed.join() === row.name, `pressed: ${JSON.stringify(pressed)}`);
    // The window keeps the keyboard: Tab does not leave the level field
    // for the copy's buttons, and a typed level still reaches it.
    await clickClient(page, kLevelField.x, kLevelField.y);
    for (const key of ["Tab", "Shift+Tab"]) await page.keyboard.press(key);
    expect(await page.evaluate(() => document.activeElement.getAttribute("role") === "application"),
           `Tab moved the keyboard to ${await page.evaluate(() => document.activeElement.outerHTML.slice(0, 80))}`);
    const typed = await follow("a level typed after Tab", async () => {
      await page.keyboard.press("Control+A");
      await page.keyboard.type("3");
    });
    expect(typed.join() === "Level 3", `announced ${JSON.stringify(typed)}`);
    await shot(page, "chosen-from-copy");
  });

  for (const [hero, level] of kHeroLevels) {
    await check(`hero ${hero} at level ${level} shows the golden sheet's figures`, async () => {
      await choose(page, hero, level);
      await shot(page, `hero-${hero}-level-${level}`);
    });
  }

  await check("the armor icon's hint shows its text", async () => {
    const o = await clientOrigin(page);
    await page.mouse.move(o.x + kArmorIcon.x, o.y + kArmorIcon.y);
    // The hint: a box of the tooltip colour below the pointer, holding as
    // many dark lines of text as the hint has lines.
    const region = { x: o.box.x, y: o.y + kArmorIcon.y, width: o.box.width, height: o.box.y + o.box.height - (o.y + kArmorIcon.y) };
    // The copy has the hint's lines from "Armor Type" to the next caption's.
    const copy = await mirrorLines(page);
    const first = copy.findIndex((l) => l.startsWith("Armor Type"));
    const hint = copy.slice(first, copy.findIndex((l) => l.startsWith("Primary Attribute")));
    const expected = hint.length;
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
    await until("hero 5 after the About window", async () => (await mirrorLines(page)).includes(golden.get("5/1").name));
    await shot(page, "after-about");
  });

  // Qt 6.4 never takes the keyboard back once a click elsewhere on the page
  // has taken it; the page gives it back on any press on the window.
  const kUpArrow = { x: 168 + 72 + 41 - 9, y: 48 + 6 };
  for (const [what, target, level] of [["the level field", kLevelField, 6], ["an arrow", kUpArrow, 8], ["a hero", heroCentre(3), 4]]) {
    await check(`after a click outside the window, a click on ${what} gives it the keyboard again`, async () => {
      const o = await clientOrigin(page);
      await page.mouse.click(o.box.x / 2, o.box.y / 2);
      const away = await page.evaluate(() => document.activeElement?.tagName);
      expect(away !== "CANVAS", "the click outside left the keyboard on the canvas");
      await typeLevel(page, level, () => clickClient(page, target.x, target.y));
      await until(`level ${level} typed`, async () => (await shownLevel(page)) === `Level ${level}`)
        .catch(async (error) => { throw new Error(`${error.message}; shown: ${await shownLevel(page)}`); });
    });
  }

  for (const key of ["Enter", "Space"]) {
    await check(`while About is open, clicks on the blocked main window leave the keyboard on OK: ${key} closes it`, async () => {
      const before = await mirrorLines(page);
      await openAbout(page);
      await clickClient(page, kLevelField.x, kLevelField.y);
      await clickClient(page, heroCentre(9).x, heroCentre(9).y);
      await page.keyboard.press(key);
      await until(`the About window closed by ${key}`, async () => !(await aboutShown(page)));
      const after = await mirrorLines(page);
      expect(JSON.stringify(after) === JSON.stringify(before), `the main window changed behind About: ${JSON.stringify(after)}`);
      // And the main window has the keyboard back.
      await typeLevel(page, 5, () => clickClient(page, kLevelField.x, kLevelField.y));
      await until("level 5 typed after About", async () => (await shownLevel(page)) === "Level 5");
    });
  }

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

  await check("the copy's About... opens the About window, shown in the copy as a modal dialog; its OK closes it", async () => {
    const hero = (await mirrorLines(page))[0];  // the hero's group heading
    const from = await page.evaluate(() => window.__announced.length);
    const before = await axTree(page);
    const menu = before.find((n) => roleOf(n) === "group" && nameOf(n) === "Menu");
    const commands = (menu?.childIds || []).map((id) => before.byId.get(id)).filter((n) => roleOf(n) === "button").map(nameOf);
    expect(commands.join() === "Exit,About...", `the copy's menu commands: ${JSON.stringify(commands)}`);
    await page.locator("#menu-copy button", { hasText: "About..." }).evaluate((b) => b.click());
    await until("the About window", () => aboutShown(page));
    const tree = await until("the dialog in the accessibility tree", async () => {
      const t = await axTree(page);
      return t.find((n) => roleOf(n) === "dialog") ? t : null;
    });
    const dialog = tree.find((n) => roleOf(n) === "dialog");
    expect(nameOf(dialog) === "About..." && propertyOf(dialog, "modal") === true,
           `dialog "${nameOf(dialog)}", modal ${propertyOf(dialog, "modal")}`);
    const lines = linesIn(tree, dialog).map((l) => l.text);
    for (const text of [/^Vellmar's Heroes v\./, /^Специально для https?:\/\//, /^Автор и программист /,
                        /^Буду признателен вашим предложениям и комментариям!$/, /^E-mail: /, /^ICQ: /])
      expect(lines.some((l) => text.test(l)), `no line ${text} in ${JSON.stringify(lines)}`);
    const links = await page.locator("#about-copy a").evaluateAll((as) => as.map((a) => [a.textContent, a.href]));
    expect(links.length === 2 && /^Специально для /.test(links[0][0]) && /^https?:\/\//.test(links[0][1]) &&
           /^E-mail: /.test(links[1][0]) && /^mailto:/.test(links[1][1]), `links ${JSON.stringify(links)}`);
    // The same addresses the window's own links hand to the browser.
    const opened = await page.evaluate(() => window.__opened);
    for (const [, href] of links)
      expect(opened.some((u) => u === href || `${u}/` === href), `${href} is not what the window opens: ${JSON.stringify(opened)}`);
    const linkNodes = tree.nodes.filter((n) => roleOf(n) === "link" && !n.ignored);
    expect(linkNodes.length === 2, `${linkNodes.length} links in the accessibility tree`);
    // Modal: the rest of the copy is out of reach meanwhile.
    expect(!tree.find((n) => roleOf(n) === "group" && nameOf(n) === "Heroes"), "the hero buttons are reachable behind the dialog");
    const opening = await page.evaluate((n) => window.__announced.slice(n), from);
    expect(opening.length === 1 && /^About\.\.\. dialog\. Vellmar's Heroes v\..*OK button$/.test(opening[0]),
           `announced ${JSON.stringify(opening)}`);
    await page.locator("#about-copy button").evaluate((b) => b.click());
    await until("the About window closed by the copy's OK", async () => !(await aboutShown(page)));
    const after = await axTree(page);
    expect(!after.find((n) => roleOf(n) === "dialog"), "the dialog stays in the copy");
    expect(after.find((n) => roleOf(n) === "group" && nameOf(n) === "Heroes"), "the hero buttons are gone");
    const closing = await page.evaluate((n) => window.__announced.slice(n + 1), from);
    expect(closing.length === 1 && closing[0].startsWith(`${hero}, level `), `announced on closing ${JSON.stringify(closing)}`);
  });

  await check("File > Exit ends the program, the page says so and starts it again", async () => {
    const items = await menuItems(page);
    await page.mouse.click(items[0].x, items[0].y);
    const o = await clientOrigin(page);
    await page.mouse.click(items[0].x + 10, o.y + 11);
    await until("the page's notice", () => page.evaluate(() => document.body.dataset.state === "ended"));
    const notice = await page.locator("#ended").innerText();
    expect(/has ended/.test(notice), `notice: ${notice}`);
    expect(!(await page.locator("canvas").count()), "the window's canvas is still there");
    // A screen reader hears it: a notice that takes the keyboard, then
    // hands it to its button.
    const tree = await until("the keyboard on Start again", async () => {
      const t = await axTree(page);
      const f = t.find((n) => propertyOf(n, "focused") && roleOf(n) !== "RootWebArea");
      return roleOf(f) === "button" && nameOf(f) === "Start again" ? t : null;
    });
    const dialog = tree.find((n) => roleOf(n) === "alertdialog");
    expect(nameOf(dialog) === "Vellmar's heroes has ended." && textOf(dialog, tree.byId).includes("Start again"),
           `the notice: "${nameOf(dialog)}", holding "${textOf(dialog, tree.byId)}"`);
    expect(!linesIn(tree, figureRegion(tree)).length, "the copy of the ended program is still there");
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

  // A worker makes the page's first WebGL context (not to hold up the
  // program's download while the browser starts its GPU process); a browser
  // with WebGL switched off for pages must still be told so, whether or not
  // a worker can make one.
  for (const [name, how, init] of [
    ["worker", "a worker warming up", () => {}],
    ["page", "no worker able to", () => { delete window.OffscreenCanvas; }],
  ]) {
    await check(`a browser without WebGL gets a clear message (${how})`, async () => {
      const options = launchOptions();
      const plain = await chromium.launch({ ...options, args: [...options.args, "--disable-webgl", "--disable-webgl2"] });
      try {
        const old = await plain.newPage();
        await old.addInitScript(init);
        await old.goto(server.url);
        await until("the failure notice", () => old.evaluate(() => document.body.dataset.state === "failed"));
        const text = await old.locator("#status").innerText();
        expect(/no WebGL/.test(text), `status: ${text}`);
        await shot(old, `no-webgl-${name}`);
      } finally {
        await plain.close();
      }
    });
  }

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

  // --- Zoom, density and narrow screens ------------------------------------------
  // A browser zoom is a device pixel ratio of the zoom times the screen's,
  // over a viewport of as many fewer CSS pixels: the tests set both, the
  // way Ctrl+plus and Ctrl+minus do, in a browser window of 1600 x 900.
  const kBrowserWindow = { width: 1600, height: 900 };
  const zoomed = (zoom) => ({ width: Math.round(kBrowserWindow.width / zoom), height: Math.round(kBrowserWindow.height / zoom) });
  const windowPicture = async (p, cdp = null) => pixels(p, (await clientOrigin(p)).box, cdp);
  const awayFromWindow = (p) => p.mouse.move(1, 1);

  await check("a zoom while the program runs redraws the whole window with its figures, and back at 100 % it is pixel for pixel as before", async () => {
    const running = await newPage(browser, 1, { viewport: kBrowserWindow });
    const cdp = await running.context().newCDPSession(running);
    try {
      await load(running, server.url);
      // The hero before leaves its figures where a stale piece would show.
      await choose(running, 2, 10);
      await choose(running, 7, 4);
      await awayFromWindow(running);
      const before = await windowPicture(running);
      // A move to a monitor of twice the density (the same CSS pixels, more
      // device pixels: the browser's window is not resized), then zooms.
      const steps = [["monitor-2x", kBrowserWindow, 2], ["zoom-200", zoomed(2), 2], ["zoom-50", zoomed(0.5), 0.5],
                     ["zoom-150", zoomed(1.5), 1.5], ["zoom-300", zoomed(3), 3]];
      for (const [name, viewport, scale] of steps) {
        // The same hero and level loaded so: what the window must show once
        // redrawn.
        const fresh = await newPage(browser, scale, { viewport });
        let expected;
        try {
          await load(fresh, server.url);
          await choose(fresh, 7, 4);
          await awayFromWindow(fresh);
          expected = await windowPicture(fresh);
        } finally {
          await fresh.context().close();
        }
        await cdp.send("Emulation.setDeviceMetricsOverride", { ...viewport, deviceScaleFactor: scale, mobile: false });
        let differ = 0;
        await until(`the window redrawn (${name})`, async () => {
          differ = (await windowPicture(running, cdp)).differing(expected);
          return differ === 0;
        }).catch(async (error) => {
          await writeFile(join(shots, `${name}-while-running-failed.png`), await captured(cdp));
          throw new Error(`${error.message}; ${differ} pixels differ from the window loaded so`);
        });
        await writeFile(join(shots, `${name}-while-running.png`), await captured(cdp));
      }
      await cdp.send("Emulation.setDeviceMetricsOverride", { ...kBrowserWindow, deviceScaleFactor: 1, mobile: false });
      let differ = 0;
      await until("the window as before, back at 100 %", async () => {
        differ = (await windowPicture(running, cdp)).differing(before);
        return differ === 0;
      }).catch((error) => { throw new Error(`${error.message}; ${differ} pixels differ`); });
      const lines = await mirrorLines(running);
      expect(!missingLines(lines, golden.get("7/4")).length, `figures after the zooms: ${JSON.stringify(lines)}`);
    } finally {
      await running.context().close();
    }
  });

  await check("the About window stays on the window through zooms, and Enter still closes it", async () => {
    const running = await newPage(browser, 1, { viewport: kBrowserWindow });
    const cdp = await running.context().newCDPSession(running);
    try {
      await load(running, server.url);
      await openAbout(running);
      for (const [name, viewport, scale] of [["zoom-200", zoomed(2), 2], ["zoom-50", zoomed(0.5), 0.5], ["zoom-100", kBrowserWindow, 1]]) {
        await cdp.send("Emulation.setDeviceMetricsOverride", { ...viewport, deviceScaleFactor: scale, mobile: false });
        await until(`the About window at ${name}`, () => aboutShown(running, cdp)).catch(async (error) => {
          await writeFile(join(shots, `about-${name}-failed.png`), await captured(cdp));
          throw error;
        });
        await writeFile(join(shots, `about-${name}.png`), await captured(cdp));
      }
      await running.keyboard.press("Enter");
      await until("the About window closed by Enter", async () => !(await aboutShown(running, cdp)));
    } finally {
      await running.context().close();
    }
  });

  // Qt draws the canvas at a ratio of at least 1; under 100 % the browser
  // scales it down. Each 10-pixel block of the window must keep its colour
  // (a black or missing part would not).
  await check("loaded at 90, 75, 67 and 50 % zoom, the whole window shows", async () => {
    const plain = await newPage(browser, 1, { viewport: kBrowserWindow });
    let reference;
    try {
      await load(plain, server.url);
      await awayFromWindow(plain);
      reference = await windowPicture(plain);
    } finally {
      await plain.context().close();
    }
    const faults = [];
    for (const zoom of [0.9, 0.75, 0.67, 0.5]) {
      const small = await newPage(browser, zoom, { viewport: zoomed(zoom) });
      try {
        await load(small, server.url);
        await awayFromWindow(small);
        const canvas = await small.evaluate(() => { const c = document.querySelector("canvas"); return [c.width, c.clientWidth]; });
        if (canvas[0] !== canvas[1]) faults.push(`${zoom * 100} %: canvas drawn ${canvas[0]} pixels wide for ${canvas[1]}`);
        const image = await windowPicture(small);
        const worst = worstBlock(reference, image, 10);
        if (worst.difference > 40) faults.push(`${zoom * 100} %: block at ${worst.x}, ${worst.y} differs by ${worst.difference}`);
        console.log(`     ${zoom * 100} %: largest block difference ${worst.difference}`);
        await shot(small, `zoom-${Math.round(zoom * 100)}-loaded`);
      } finally {
        await small.context().close();
      }
    }
    expect(!faults.length, faults.join("; "));
  });

  await check("on a 375 x 667 phone the whole window shows, and a tap at hero 1's left edge picks hero 1", async () => {
    const phone = await newPage(browser, 2, { viewport: { width: 375, height: 667 }, isMobile: true, hasTouch: true });
    try {
      await load(phone, server.url);
      const seen = await phone.evaluate(() => {
        const box = document.getElementById("window").getBoundingClientRect();
        return { left: box.left, right: box.right, visible: visualViewport.width, wide: document.documentElement.scrollWidth };
      });
      expect(seen.left >= 0 && seen.right <= seen.visible && seen.wide <= seen.visible,
             `window from ${seen.left} to ${seen.right} CSS pixels, ${seen.visible} shown of ${seen.wide}`);
      await shot(phone, "phone");
      const o = await clientOrigin(phone);
      for (const [hero, x] of [[6, heroCentre(6).x], [1, 8 + 1]]) {
        await phone.touchscreen.tap(o.x + x, o.y + heroCentre(hero).y);
        const name = golden.get(`${hero}/1`).name;
        await until(`hero ${name} tapped`, async () => (await mirrorLines(phone)).includes(name));
      }
    } finally {
      await phone.context().close();
    }
  });

  await check("at 200 % in an 800 px browser window the page scrolls to every edge of the window, and a click at hero 1's left edge picks hero 1", async () => {
    const large = await newPage(browser, 2, { viewport: { width: 400, height: 300 } });
    try {
      await load(large, server.url);
      const edges = await large.evaluate(() => {
        const box = () => document.getElementById("window").getBoundingClientRect();
        scrollTo(0, 0);
        const left = box().left;
        scrollTo(document.documentElement.scrollWidth, 0);
        const right = box().right;
        scrollTo(0, 0);
        return { left, right, shown: document.documentElement.clientWidth };
      });
      expect(edges.left >= 0 && edges.right <= edges.shown,
             `scrolled to its edges, the window still runs from ${edges.left} to ${edges.right} of ${edges.shown} CSS pixels`);
      await shot(large, "zoom-200-narrow");
      for (const [hero, x] of [[6, heroCentre(6).x], [1, 8 + 1]]) {
        await clickClient(large, x, heroCentre(hero).y);
        const name = golden.get(`${hero}/1`).name;
        await until(`hero ${name} clicked`, async () => (await mirrorLines(large)).includes(name));
      }
    } finally {
      await large.context().close();
    }
  });

  // --- Loading and its failures ------------------------------------------------
  const programMB = (statSync(join(site, "vellmar-heroes.wasm")).size / 1e6).toFixed(1);
  for (const compressed of [true, false]) {
    await check(`over a slow link the page shows how much of the program has arrived (${compressed ? "compressed copy" : "raw file"})`, async () => {
      const link = await serve(site, { compressed });
      const slow = await newPage(browser);
      try {
        const cdp = await slow.context().newCDPSession(slow);
        await cdp.send("Network.enable");
        await cdp.send("Network.emulateNetworkConditions",
                       { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8 });
        await slow.goto(link.url, { waitUntil: "commit" });
        // Three growing amounts of the program's whole size are enough.
        const seen = [];
        await until("three amounts of the download", async () => {
          const text = await slow.evaluate(() => document.getElementById("progress")?.hidden === false &&
                                                 document.getElementById("progress-text").textContent);
          if (text && text !== seen[seen.length - 1]) seen.push(text);
          return seen.filter((t) => Number(t.split(" ")[0]) > 0).length >= 3;
        }, 60000);
        const pattern = new RegExp(`^(\\d+\\.\\d) of ${programMB.replace(".", "\\.")} MB$`);
        const amounts = seen.map((t) => pattern.exec(t)?.[1]);
        expect(amounts.every((a) => a !== undefined), `progress lines ${JSON.stringify(seen)}, the program is ${programMB} MB`);
        expect(amounts.every((a, i) => !i || Number(a) > Number(amounts[i - 1])), `progress does not grow: ${JSON.stringify(seen)}`);
        console.log(`     seen: ${JSON.stringify(seen)}`);
        await shot(slow, `loading-slow-${compressed ? "compressed" : "raw"}`);
        await cdp.send("Network.emulateNetworkConditions",
                       { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
        await until("the program after the slow download", () => slow.evaluate(() => document.body.dataset.state === "running" && document.body.dataset.figures), 60000);
        expect(await slow.locator("#progress").isHidden(), "the progress line stays after the start");
      } finally {
        await slow.context().close();
        await link.close();
      }
    });
  }

  const broken = await serve(site, { cutAfter: { "vellmar-heroes.wasm": 300000 } });
  try {
    const kFailures = [
      ["the server has no program", (p) => p.route("**/vellmar-heroes.wasm", (r) => r.fulfill({ status: 404, body: "not found" })),
       server.url, /answered 404 .*vellmar-heroes\.wasm.*beside it/],
      ["the server does not answer", (p) => p.route("**/vellmar-heroes.wasm", (r) => r.abort("connectionrefused")),
       server.url, /did not answer\. Check the connection and try again/],
      ["the download breaks off", () => {}, broken.url,
       new RegExp(`broke off (after \\d+\\.\\d of ${programMB.replace(".", "\\.")} MB|as it began)\\. Check the connection`)],
    ];
    for (const [what, breakIt, url, message] of kFailures) {
      await check(`when ${what}, the page says what happened and what to do, and offers to try again`, async () => {
        const failing = await newPage(browser);
        try {
          await breakIt(failing);
          await failing.goto(url);
          await until("the failure notice", () => failing.evaluate(() => document.body.dataset.state === "failed"));
          const text = await failing.locator("#status").innerText();
          expect(message.test(text), `status: ${text}`);
          expect(await failing.locator("#window").isHidden(), "the window area stays");
          await shot(failing, `failed-${what.replaceAll(" ", "-")}`);
          const again = failing.getByRole("button", { name: "Try again" });
          expect(await again.count() === 1, "no Try again button");
          // Trying again once the server is right starts the program (the
          // breaking server always breaks off).
          if (url === broken.url) return;
          await failing.unrouteAll();
          await again.click();
          await until("the program on trying again", () => failing.evaluate(() => document.body.dataset.figures));
        } finally {
          await failing.context().close();
        }
      });
    }
  } finally {
    await broken.close();
  }

  await check("opened from a file, the page says to serve the folder", async () => {
    const local = await newPage(browser);
    try {
      await local.goto(pathToFileURL(join(site, "index.html")).href);
      await until("the notice", () => local.evaluate(() => document.body.dataset.state === "failed"));
      const text = await local.locator("#status").innerText();
      expect(/Serve the folder/.test(text) && /python3 -m http\.server/.test(text), `status: ${text}`);
      await shot(local, "from-file");
    } finally {
      await local.context().close();
    }
  });

  await check("a program sent as application/octet-stream runs all the same, with no console warning", async () => {
    const plainHost = await serve(site, { compressed: false, types: { ".wasm": "application/octet-stream" } });
    const typed = await newPage(browser);
    const warnings = [];
    typed.on("console", (m) => { if (m.type() === "warning" || m.type() === "error") warnings.push(m.text()); });
    try {
      await load(typed, plainHost.url);
      expect(!warnings.length, `console: ${JSON.stringify(warnings)}`);
    } finally {
      await typed.context().close();
      await plainHost.close();
    }
  });
} finally {
  await browser.close();
  await server.close();
}
if (failures) {
  console.log(`${failures} check(s) failed; screenshots in ${shots}`);
  process.exit(1);
}
console.log(`All checks passed; screenshots in ${shots}`);
