// The web build in Debian's Chromium, headless: what a player sees and does.
//   node browser_test.mjs <site folder> <screenshot folder>
// Every wait is for a state the page or the browser reports; a check that
// fails is named, the rest still run, and the exit code is 1.
import { readFileSync } from "node:fs";
import { mkdir } from "node:fs/promises";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { chromium, clientOrigin, kClient, launchOptions, menuItems, pixels } from "./browser.mjs";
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

async function shot(page, name) {
  await page.screenshot({ path: join(shots, `${name}.png`) });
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
    expect((await announced(page)).join() === "Vellmar's heroes, Archmage, level 1", `announced at start: ${JSON.stringify(await announced(page))}`);
  });

  await check("the figures read as plain lines, with words for the signs speech drops", async () => {
    const tree = await axTree(page);
    const lines = linesIn(tree, figureRegion(tree));
    expect(lines.every((l) => l.role !== "listitem"), "the figures are list items");
    expect(lines.filter((l) => l.role === "heading").map((l) => l.text).join() === "Archmage,Statistics",
           `headings ${JSON.stringify(lines.filter((l) => l.role === "heading"))}`);
    const signs = lines.filter((l) => /[:%()]| - |^- /.test(l.text));
    expect(!signs.length, `lines with signs speech drops: ${JSON.stringify(signs)}`);
    const live = tree.nodes.filter((n) => !n.ignored && propertyOf(n, "live") && linesIn(tree, n).some((l) => l.text === "Strength 14"));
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
      await clickClient(page, heroCentre(hero).x, heroCentre(hero).y);
      const name = golden.get(`${hero}/1`).name;
      await until(`hero ${name} shown`, async () => (await mirrorLines(page)).includes(name));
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
