// Plays the browser build as on a phone: headless Chromium in a landscape touch context taps
// through character select, home and level select into a battle, drags the joystick with one
// finger and taps attack with a second, and
// checks through the game's own state (the scene and saved keys as JSON, read from exported
// functions) that the hero ran right, that progress written in play is there after a reload, and
// that a damaged save is set aside for a fresh profile. Any page error fails the run.
//
//   node smoke.mjs URL OUT_DIR        (scripts/web-test.sh serves the build and runs this)
//   GB_CHROMIUM   the browser to drive (default: chromium on PATH)
//   GB_WEB_BENCH  1: also run the stress battle in the page and print its figures

import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import path from "node:path";

const [url, outDir] = process.argv.slice(2);
if (!url || !outDir) {
  console.error("usage: node smoke.mjs URL OUT_DIR");
  process.exit(2);
}

const problems = [];
let passed = 0; // scenarios checked so far
function fail(message) {
  console.error(`web-test: FAIL: ${message}`);
  for (const p of problems) console.error(`web-test:   page: ${p}`);
  process.exit(1);
}
function say(message) {
  console.log(`web-test: ${message}`);
}

function findChromium() {
  if (process.env.GB_CHROMIUM) return process.env.GB_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  fail("no Chromium found on PATH (set GB_CHROMIUM)");
}

// The game's state, read inside the page.
const readScene = (page) =>
  page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._gatebreak_scene_json())));
const readPrefs = (page) =>
  page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._gatebreak_prefs_json())));
const windowPoint = (page, objectPath) =>
  page.evaluate((p) => JSON.parse(Module.ccall("gatebreak_window_point", "string", ["string"], [p])), objectPath);

function findObject(node, name) {
  if (!node) return null;
  if (Array.isArray(node)) {
    for (const n of node) {
      const hit = findObject(n, name);
      if (hit) return hit;
    }
    return null;
  }
  if (node.name === name) return node;
  return findObject(node.children || node.objects || [], name);
}

async function waitFor(what, timeoutMs, check) {
  const until = Date.now() + timeoutMs;
  let last;
  for (;;) {
    try {
      last = await check();
      if (last) return last;
    } catch (e) {
      last = e.message;
    }
    if (Date.now() > until) fail(`timed out after ${timeoutMs / 1000} s waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// The page has loaded, the game runs and shows the title with its Play button.
async function waitForTitle(page) {
  await waitFor("the game to start", 90000, () =>
    page.evaluate(() => typeof Module !== "undefined" && !!Module.calledRun && !!Module._gatebreak_scene_json),
  );
  await waitFor("the title screen", 30000, async () => (await readScene(page))?.scene === 0 && (await windowPoint(page, "btnPlay")));
}

const savedFilesSettled = (page) =>
  waitFor("the saved progress to reach IndexedDB", 20000, () =>
    page.evaluate(() => Module.gatebreakSavedFilesSettled() && Module.gatebreakSavedFileCopies() > 0),
  );

const shot = async (page, name) => {
  const file = path.join(outDir, name);
  await page.screenshot({ path: file });
  say(`screenshot ${file}`);
};

const browser = await chromium.launch({
  executablePath: findChromium(),
  headless: true,
  timeout: 60000,
  // Software WebGL, and none of Chromium's own traffic: this machine's network is closed.
  args: [
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-quic",
    "--no-first-run",
  ],
});
const minutes = process.env.GB_WEB_BENCH === "1" ? 12 : 6;
const timer = setTimeout(() => fail(`the whole run took more than ${minutes} minutes`), minutes * 60 * 1000);

try {
  // A phone held in landscape.
  const context = await browser.newContext({
    viewport: { width: 844, height: 390 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
    locale: "en-US",
  });
  const page = await context.newPage();
  page.on("pageerror", (e) => problems.push(`error: ${e.message}`));
  page.on("console", (m) => {
    if (m.type() === "error") problems.push(`console error: ${m.text()}`);
    if (process.env.GB_WEB_VERBOSE) say(`console ${m.type()}: ${m.text()}`);
  });
  const noProblems = (when) => {
    if (problems.length) fail(`the page reported problems ${when}`);
  };

  // The data arrives late the first time, so the loading bar can be seen.
  let slowData = true;
  await page.route("**/gatebreak.data", async (route) => {
    if (slowData) await new Promise((r) => setTimeout(r, 1500));
    slowData = false;
    await route.continue();
  });
  await page.goto(url, { waitUntil: "load", timeout: 60000 });
  await waitFor("the loading bar", 10000, () =>
    page.evaluate(() => !document.getElementById("loading").classList.contains("hidden")),
  );
  await shot(page, "0-loading.png");
  await waitForTitle(page);
  await waitFor("the loading cover to go", 10000, () =>
    page.evaluate(() => document.getElementById("loading").classList.contains("hidden")),
  );
  await page.waitForTimeout(500);
  await shot(page, "1-title.png");
  const fresh = await readPrefs(page);
  if (!("coin" in fresh)) fail("the first-run profile was not written");
  if ("coininlevel" in fresh) fail("a fresh profile already holds battle progress");
  await savedFilesSettled(page);
  // Held upright, the page asks to turn the phone.
  await page.setViewportSize({ width: 390, height: 844 });
  await waitFor("the turn-your-phone hint", 15000, () =>
    page.evaluate(() => getComputedStyle(document.getElementById("turn")).display !== "none"),
  );
  await shot(page, "1-portrait.png");
  await page.setViewportSize({ width: 844, height: 390 });
  await waitFor("the hint to go in landscape", 15000, () =>
    page.evaluate(() => getComputedStyle(document.getElementById("turn")).display === "none"),
  );
  await page.waitForTimeout(300);
  noProblems("on the title screen");
  passed++;

  // Into a battle by touch, the way a player goes: the start-up advert gone, the Spartan picked,
  // Play to the home screen, level select, level 1 and its Play.
  await waitFor("the start-up advert to close", 15000, async () => !findObject((await readScene(page))?.objects, "AdFullScreen"));
  const tap = async (name, settle) => {
    const at = await waitFor(name, 20000, () => windowPoint(page, name));
    await page.touchscreen.tap(at[0], at[1]);
    await page.waitForTimeout(settle);
  };
  await tap("btnHero0", 500);
  await tap("btnPlay", 0);
  await waitFor("the home screen", 20000, async () => (await readScene(page))?.scene === 1 && (await windowPoint(page, "btnLevels")));
  await page.waitForTimeout(800);
  await tap("btnLevels", 1000);
  await tap("Level0", 1000);
  await tap("btnPlay", 0);
  await waitFor("the battle", 30000, async () => {
    const s = await readScene(page);
    return s?.scene === 2 && findObject(s.objects, "HeroSpartan") && (await windowPoint(page, "Joystick"));
  });
  // The sound is on once the player has touched the page.
  const sound = await page.evaluate(() => Module.SDL2?.audioContext?.state);
  if (sound !== "running") fail(`the sound did not start on the first touch (audio is ${sound})`);
  const started = (await readScene(page)).frame;
  await waitFor("the battle to run a second", 20000, async () => (await readScene(page)).frame > started + 60);
  await shot(page, "2-battle.png");
  const before = await readScene(page);
  const heroBefore = findObject(before.objects, "HeroSpartan").pos[0];
  const clockBefore = Date.now();

  // Finger 0 pushes the joystick right and holds it; finger 1 taps attack meanwhile.
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) =>
    cdp.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: points.map(([x, y, id]) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  const joy = await windowPoint(page, "Joystick");
  const knobEnd = [joy[0] + 60, joy[1]];
  await touch("touchStart", [[joy[0], joy[1], 0]]);
  for (let i = 1; i <= 6; i++) {
    await touch("touchMove", [[joy[0] + 10 * i, joy[1], 0]]);
    await page.waitForTimeout(30);
  }
  // The finger lands on the knob, which follows it itself (or on the pad around it).
  const following = (s) =>
    findObject(s.objects, "Joystick").fields.checkTouch || findObject(s.objects, "Knob").fields.checkTouch;
  await waitFor("the joystick to point right", 15000, async () => {
    const s = await readScene(page);
    return findObject(s.objects, "Joystick").fields.horizotal === 1 && following(s);
  });
  await page.waitForTimeout(800);
  const attack = await windowPoint(page, "Skill0");
  await touch("touchStart", [
    [knobEnd[0], knobEnd[1], 0],
    [attack[0], attack[1], 1],
  ]);
  await page.waitForTimeout(80);
  await touch("touchEnd", [[attack[0], attack[1], 1]]); // the points listed are the ones lifted
  await touch("touchMove", [[knobEnd[0] + 2, knobEnd[1], 0]]);
  // Checked in the page on every displayed frame: the first attack of a combo is short.
  await page
    .waitForFunction(
      () => {
        const find = (n, name) => {
          for (const o of n) {
            if (o.name === name) return o;
            const hit = find(o.children || [], name);
            if (hit) return hit;
          }
          return null;
        };
        const hero = find(JSON.parse(Module.UTF8ToString(Module._gatebreak_scene_json())).objects, "HeroSpartan");
        return hero.fields._atk === true || /combo|attack/i.test(hero.anim || "");
      },
      null,
      { polling: "raf", timeout: 15000 },
    )
    .catch(() => fail("the hero did not attack on the second finger's tap"));
  const joyDuring = findObject((await readScene(page)).objects, "Joystick");
  if (joyDuring.fields.horizotal !== 1) fail("the second finger moved the joystick");
  await page.waitForTimeout(1200);
  await shot(page, "3-moved-by-touch.png");
  await touch("touchEnd", [[knobEnd[0] + 2, knobEnd[1], 0]]);
  await waitFor("the joystick to come back", 15000, async () => {
    const s = await readScene(page);
    return findObject(s.objects, "Joystick").fields.horizotal === 0 && !following(s);
  });
  const after = await readScene(page);
  const heroAfter = findObject(after.objects, "HeroSpartan").pos[0];
  const seconds = (Date.now() - clockBefore) / 1000;
  say(`hero x ${heroBefore.toFixed(2)} -> ${heroAfter.toFixed(2)}; ` +
      `${after.frame - before.frame} logic frames in ${seconds.toFixed(1)} s of play`);
  if (!(heroAfter > heroBefore + 1)) fail(`the hero did not run right by touch (x ${heroBefore} -> ${heroAfter})`);
  noProblems("in the battle");
  passed++;

  // What the battle wrote is there after a reload.
  const played = await readPrefs(page);
  if (!("coininlevel" in played)) fail("the battle wrote no progress");
  await savedFilesSettled(page);
  await page.reload({ waitUntil: "load" });
  await waitForTitle(page);
  const reloaded = await readPrefs(page);
  for (const key of ["coininlevel", "coin", "levelopen0"])
    if (JSON.stringify(reloaded[key]) !== JSON.stringify(played[key]))
      fail(`after a reload "${key}" is ${JSON.stringify(reloaded[key])}, not ${JSON.stringify(played[key])}`);
  say(`progress kept over a reload (${Object.keys(reloaded).length} keys)`);
  noProblems("after the reload");
  passed++;

  // A damaged save is kept aside and a fresh profile starts.
  await page.evaluate(() => {
    FS.writeFile("/save/progress.db", "this is not a database ".repeat(64));
    Module.gatebreakKeepSavedFiles();
  });
  await waitFor("the damaged file to reach IndexedDB", 20000, () =>
    page.evaluate(() => Module.gatebreakSavedFilesSettled()),
  );
  await page.reload({ waitUntil: "load" });
  await waitForTitle(page);
  const files = await page.evaluate(() => FS.readdir("/save"));
  if (!files.some((f) => f.startsWith("progress.db.damaged-")))
    fail(`the damaged save was not kept aside (files: ${files.join(", ")})`);
  const afterDamage = await readPrefs(page);
  if ("coininlevel" in afterDamage || !("coin" in afterDamage)) fail("no fresh profile after a damaged save");
  say("a damaged save was kept aside and a fresh profile started");
  noProblems("after the damaged save");
  passed++;

  if (process.env.GB_WEB_BENCH === "1") {
    // The stress battles of --bench (the walkers, then the mixed battle) on a 1280 x 720 canvas,
    // as the desktop build measures them, in a page of their own; six figure lines each.
    const lines = [];
    const benchContext = await browser.newContext({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 });
    const benchPage = await benchContext.newPage();
    benchPage.on("console", (m) => m.text().startsWith("bench:") && lines.push(m.text()));
    benchPage.on("pageerror", (e) => problems.push(`bench error: ${e.message}`));
    await benchPage.addInitScript(() => {
      window.gatebreakArguments = ["--bench"];
    });
    await benchPage.goto(url, { waitUntil: "load" });
    await waitFor("the stress battles to finish", 360000, () => lines.length >= 12);
    for (const l of lines) say(l);
    noProblems("in the stress battle");
    passed++;
  }
  say(`${passed} passed, 0 failed`);
} finally {
  clearTimeout(timer);
  await browser.close();
}
