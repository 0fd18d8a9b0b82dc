// Debian's chromium, driven by Playwright, the way every browser test and measurement here starts
// it: headless, software GL, nothing phoning home, a fresh profile. Never a downloaded browser.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';

// playwright-core is installed under build-web/node (see tests/web/package.json), not in the tree.
const nodeModules = new URL('../../build-web/node/package.json', import.meta.url);

/// The phone every test holds: an upright 6.1" screen at three device pixels per CSS pixel.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

/// The chromium on PATH, or null.
export function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      const found = execFileSync('sh', ['-c', 'command -v "$1"', 'sh', name], { encoding: 'utf8' }).trim();
      if (found && existsSync(found)) return found;
    } catch {
      // not this name
    }
  }
  return null;
}

export function havePlaywright() {
  try {
    createRequire(nodeModules).resolve('playwright-core');
    return true;
  } catch {
    return false;
  }
}

/// A headless chromium; Playwright gives it a fresh, throwaway user data folder.
export async function launchChromium() {
  const executablePath = findChromium();
  if (!executablePath) throw new Error('no chromium on PATH (Debian package chromium)');
  const { chromium } = createRequire(nodeModules)('playwright-core');
  const args = [
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    // Software GL: the machines that run this have no GPU.
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    // As on a phone: sound may start only after a gesture.
    '--autoplay-policy=document-user-activation-required',
  ];
  // Chromium's sandbox refuses to start as root; anywhere else it stays on.
  if (typeof process.getuid === 'function' && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath, headless: true, args });
}
