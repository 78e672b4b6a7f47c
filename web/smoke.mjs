// The browser build's smoke test: serves build-web/ on 127.0.0.1, opens it in headless Chromium
// as an emulated phone, and plays through the page as a player would: the splash's tap to start
// (which must unlock the sound), a second tab that must wait, the daily reward (so the balance
// moves), a run started with taps and steered by a swipe, an arrow key and a mouse drag, a
// pause by the back gesture and by a hidden page. It asks the browser whether the page installs
// to a home screen, reloads offline (from the service worker's cache) and checks that the balance
// survived in IndexedDB, damages the store and checks it is set aside, and leaves the game from
// the menu. Any error the page logs fails it.
//
//   node web/smoke.mjs [BUILD_DIR] [SCREENSHOT_DIR]
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer, { KnownDevices } from 'puppeteer-core';

const buildDir = path.resolve(process.argv[2] || 'build-web');
const shotDir = process.argv[3] ? path.resolve(process.argv[3]) : null;
const chromium = process.env.TW_CHROMIUM || '/usr/bin/chromium';
// A phone as the browser's device emulation has it: its screen, pixel density, touch and agent.
const DEVICE = KnownDevices['Pixel 5'];
const PHONE = DEVICE.viewport;
const STEP_MS = 90000;

const errors = [];
const warnings = [];
let step = 'starting';

function fail(message) {
  throw new Error(`${step}: ${message}`);
}

function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir],
      { stdio: ['ignore', 'pipe', 'ignore'] });
    server.on('error', reject);
    server.stdout.on('data', (chunk) => {
      const m = String(chunk).match(/port (\d+)/);
      if (m) resolve({ server, url: `http://127.0.0.1:${m[1]}/` });
    });
    setTimeout(() => reject(new Error('the local web server did not start')), 10000);
  });
}

async function state(page) {
  return page.evaluate(() => {
    const m = window.Module;
    if (!m || !m.calledRun || typeof m._tw_web_state !== 'function') return null;
    return JSON.parse(m.UTF8ToString(m._tw_web_state()));
  });
}

// Polls the game's state until `test` holds; returns that state.
async function until(page, what, test) {
  step = what;
  const end = Date.now() + STEP_MS;
  let last = null;
  while (Date.now() < end) {
    if (errors.length) fail(`the page logged: ${errors.join(' | ')}`);
    last = await state(page);
    if (last && test(last)) return last;
    await new Promise((r) => setTimeout(r, 250));
  }
  fail(`timed out (last scene ${last ? last.scene : 'none'}, buttons ${last ? JSON.stringify(Object.keys(last.buttonPoints)) : '-'})`);
}

async function tapButton(page, name) {
  const s = await until(page, `waiting for the button ${name}`, (s) => s.buttonPoints[name]);
  const [x, y] = s.buttonPoints[name];
  await page.touchscreen.tap(x, y);
  return s;
}

async function swipe(page, dx, dy) {
  const x = PHONE.width / 2, y = PHONE.height * 0.6;
  await page.touchscreen.touchStart(x, y);
  for (let i = 1; i <= 4; i++) {
    await page.touchscreen.touchMove(x + (dx * i) / 4, y + (dy * i) / 4);
    await new Promise((r) => setTimeout(r, 30));
  }
  await page.touchscreen.touchEnd();
}

// The state once the boat has stopped changing lanes.
async function settled(page) {
  let previous = null;
  return until(page, 'waiting for the boat to settle in its lane', (s) => {
    const still = previous !== null && Math.abs(s.boat.x - previous) < 0.01;
    previous = s.boat.x;
    return still;
  });
}

async function shot(page, name) {
  if (shotDir) await page.screenshot({ path: path.join(shotDir, name) });
}

async function startGame(page) {
  await until(page, 'waiting for the splash to ask for a tap', (s) =>
    s.scene === 'Launch' && s.texts.some((t) => t.name === 'SplashTapToStart'));
  await shot(page, 'web-splash.png');
  step = 'tapping to start';
  await page.touchscreen.tap(PHONE.width / 2, PHONE.height / 2);
  const s = await until(page, 'waiting for the menu', (s) => s.scene === 'Menu' && s.buttonPoints.NovicePlay);
  const audio = await page.evaluate(() => (AL.currentCtx ? AL.currentCtx.audioCtx.state : 'none'));
  if (audio !== 'running') fail(`the tap did not unlock the sound (audio context ${audio})`);
  return s;
}

const started = Date.now();
const profile = mkdtempSync(path.join(tmpdir(), 'tidewright-smoke-'));
const { server, url } = await serve(buildDir);
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,
  // WebGL 2 in software: CI machines have no GPU.
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--no-first-run', '--no-default-browser-check'],
});
let code = 0;
try {
  const page = await browser.newPage();
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
    if (m.type() === 'warn') warnings.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('requestfailed', (r) => errors.push(`${r.url()} failed: ${r.failure()?.errorText}`));
  await page.emulate(DEVICE);
  await page.goto(url, { waitUntil: 'load' });

  let s = await startGame(page);
  await shot(page, 'web-menu.png');

  // A second tab on the same save waits instead of playing over the first one's store.
  step = 'opening a second tab';
  const second = await browser.newPage();
  await second.goto(url, { waitUntil: 'load' });
  await second.waitForFunction(() => /already open/.test(document.getElementById('status').textContent),
    { timeout: STEP_MS });
  if (await second.evaluate(() => Boolean(window.Module && Module.calledRun))) fail('the second tab started a game');
  await second.close();
  const before = s.coins;

  await tapButton(page, 'DailyReward');
  await tapButton(page, 'DailyClaim');
  s = await until(page, 'waiting for the daily reward', (s) => s.coins > before);
  const balance = s.coins;
  await tapButton(page, 'DailyBack');

  // A new player's first voyage opens with the story; skipping it starts the run.
  await tapButton(page, 'NovicePlay');
  await until(page, 'waiting for the story', (s) => s.buttonPoints.IntroSkip);
  await tapButton(page, 'IntroSkip');
  s = await until(page, 'waiting for the run to load', (s) => s.boat && s.buttonPoints.InGameStartPanel);
  await tapButton(page, 'InGameStartPanel');
  s = await until(page, 'waiting for the boat to sail', (s) => s.isPlay);
  const start = s.boat;
  step = 'swiping';
  await swipe(page, -150, 0);
  s = await until(page, 'waiting for the boat to move', (s) =>
    s.boat && s.boat.z > start.z + 5 && Math.abs(s.boat.x - start.x) > 0.5);
  await shot(page, 'web-run.png');

  // Keys and the mouse steer through the same swipes.
  s = await settled(page);
  const left = s.boat.x;
  step = 'pressing the right arrow';
  await page.keyboard.press('ArrowRight');
  s = await until(page, 'waiting for the arrow key to steer', (s) => s.boat.x > left + 0.5);
  s = await settled(page);
  const middle = s.boat.x;
  step = 'dragging the mouse';
  await page.mouse.move(PHONE.width / 2, PHONE.height * 0.6);
  await page.mouse.down();
  for (let i = 1; i <= 4; i++) await page.mouse.move(PHONE.width / 2 + 40 * i, PHONE.height * 0.6);
  await page.mouse.up();
  s = await until(page, 'waiting for the mouse swipe to steer', (s) => s.boat.x > middle + 0.5);

  // The browser's back gesture is the phone's back key: the run pauses.
  step = 'going back';
  await page.evaluate(() => history.back());
  s = await until(page, 'waiting for the back gesture to pause', (s) => s.timeScale === 0);
  await tapButton(page, 'Continue');
  await until(page, 'waiting for the run to go on', (s) => s.timeScale > 0);

  // A hidden page pauses the run, as a phone's home button does.
  step = 'hiding the page';
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    delete document.hidden;
    delete document.visibilityState;
  });
  await until(page, 'waiting for the hidden page to pause', (s) => s.timeScale === 0 && s.screens.includes('PauseUI'));

  step = 'waiting for the service worker and the store';
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (Module.twSaving()) await new Promise((r) => setTimeout(r, 100));
  });
  // What a phone's browser checks before it offers to install the page to the home screen.
  step = 'asking the browser whether the page installs';
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  if (installabilityErrors.length) fail(JSON.stringify(installabilityErrors));
  const manifest = await cdp.send('Page.getAppManifest');
  if (manifest.errors.length) fail(`the manifest: ${JSON.stringify(manifest.errors)}`);
  await cdp.detach();

  // Offline: the page must come back from the service worker's cache alone.
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  s = await startGame(page);
  if (s.coins !== balance) fail(`the balance was ${balance} before the reload and ${s.coins} after it`);
  if (!s.disabled.includes('DailyClaim') && s.buttonPoints.DailyClaim) fail('the daily reward could be claimed twice');

  // A damaged store is set aside and the game starts afresh, as on the desktop.
  step = 'damaging the store';
  await page.evaluate(async () => {
    // The page never closes the store, so its latest saves sit in the journal: both are hit.
    for (const name of ['prefs.db', 'prefs.db-wal'])
      Module.FS.writeFile(`/data/${name}`, 'this is not a saved game, only bytes in its place');
    Module.twPersist();
    while (Module.twSaving()) await new Promise((r) => setTimeout(r, 100));
  });
  await page.reload({ waitUntil: 'load' });
  s = await startGame(page);
  step = 'looking for the damaged store';
  const files = await page.evaluate(() => Module.FS.readdir('/data'));
  const kept = files.filter((n) => n.includes('.corrupt-'));
  if (!kept.length) fail('the damaged store was not set aside');
  if (s.coins === balance) fail('the damaged store was read as if sound');

  // Leaving from the menu: the back gesture asks, Yes ends the game and the page says so.
  step = 'leaving the game';
  await page.evaluate(() => history.back());
  await tapButton(page, 'Yes');
  step = 'waiting for the page to say the game has ended';
  await page.waitForFunction(() => /voyage is over/.test(document.getElementById('status').textContent) &&
    !document.getElementById('cover').classList.contains('hidden'), { timeout: STEP_MS });
  // The back gesture is the browser's again: the game's extra history entry is gone, and the
  // page stayed as it was (no reload).
  step = 'checking the history after the end';
  await page.waitForFunction(() => history.state && history.state.tidewrightBase, { timeout: STEP_MS });
  if (!(await page.evaluate(() => /voyage is over/.test(document.getElementById('status').textContent))))
    fail('the page moved on after the game ended');
  if (errors.length) fail(`the page logged: ${errors.join(' | ')}`);
  for (const w of warnings) console.log(`web smoke: the page warned: ${w}`);
  console.log(`web smoke: passed in ${((Date.now() - started) / 1000).toFixed(1)} s (balance ${before} -> ${balance}, kept over an offline reload; a damaged store set aside as ${kept.find((n) => !/-(wal|shm)$/.test(n)) || kept[0]})`);
} catch (e) {
  console.error(`web smoke: FAILED: ${e.message}`);
  code = 1;
} finally {
  await browser.close();
  server.kill();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(code);
