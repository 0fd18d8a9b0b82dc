// The browser tests, as ctest runs them: skipped (exit 77) when there is no web build, no chromium
// or no playwright-core to drive it (./dev test prepares all three where it can install them).
//   node tests/web/run.mjs [SITE_DIR]
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { findChromium, havePlaywright } from './chromium.mjs';

const SKIP = 77;
const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '../../build-web/game/site'));

const missing = [];
if (!existsSync(path.join(site, 'binwhirl.wasm'))) missing.push(`a web build in ${site} (./dev web --no-serve)`);
if (!findChromium()) missing.push('chromium (Debian package chromium)');
if (!havePlaywright()) missing.push('playwright-core in build-web/node (npm ci there)');
if (missing.length) {
  console.log(`browser tests skipped, missing: ${missing.join('; ')}`);
  process.exit(SKIP);
}

// The longest file first, so that the shorter ones follow each other beside it.
const tests = ['game_page.test.mjs', 'sharing.test.mjs', 'intro_video.test.mjs', 'start.test.mjs'].map((file) => path.join(here, file));
// Each file drives a browser of its own and most of its time goes into waiting on the page, so
// files run side by side, as many as there are cores to run them (two took a two-core run from
// about 150 s to 100 s).
const concurrency = Math.max(1, Math.min(tests.length, os.availableParallelism?.() ?? os.cpus().length));
const result = spawnSync(process.execPath, ['--test', '--test-reporter=spec', `--test-concurrency=${concurrency}`, ...tests],
  { stdio: 'inherit', env: { ...process.env, BINWHIRL_WEB_SITE: site } });
process.exit(result.status ?? 1);
