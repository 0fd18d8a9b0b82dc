// Renders web/icons/icon.svg into the PNG icons the manifest and the page name, with Debian's
// chromium. The PNGs are kept in the tree; run this again after changing the SVG.
//   node tools/web/render_icons.mjs
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium } from '../../tests/web/chromium.mjs';

const icons = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../web/icons');
// Rounded where the icon is shown as it is; square where the system cuts its own shape (maskable,
// and iOS, which also wants no transparency).
const OUTPUTS = [
  { file: 'icon-192.png', size: 192, rounded: true },
  { file: 'icon-512.png', size: 512, rounded: true },
  { file: 'icon-maskable-512.png', size: 512, rounded: false },
  { file: 'icon-180.png', size: 180, rounded: false },
];

const svg = await readFile(path.join(icons, 'icon.svg'), 'utf8');
const browser = await launchChromium();
try {
  for (const { file, size, rounded } of OUTPUTS) {
    const page = await browser.newPage({ viewport: { width: size, height: size }, deviceScaleFactor: 1 });
    const radius = rounded ? Math.round(size * 0.22) : 0;
    await page.setContent(`<!doctype html><style>html,body{margin:0;background:transparent}
      div{width:${size}px;height:${size}px;border-radius:${radius}px;overflow:hidden}
      svg{width:100%;height:100%;display:block}</style><div>${svg}</div>`);
    await page.screenshot({ path: path.join(icons, file), omitBackground: true });
    await page.close();
    console.log(`wrote web/icons/${file}`);
  }
} finally {
  await browser.close();
}
