// What headless chromium's software GL can do at all at the phone's 1170 x 2532 device pixels, with
// the flags of the browser tests: the frames per second of a page that draws next to nothing each
// animation frame, so that the game's own figures (tools/web/bench.mjs) can be read against it.
//   node tools/web/webgl_ceiling.mjs
import { launchChromium, PHONE } from '../../tests/web/chromium.mjs';

const SECONDS = 4;

// Each case: the canvas keeps its pixels or not, how many full-canvas textured quads (blended or
// not) a frame draws, and which share of the canvas's height they are cut to (a scissor box).
const CASES = [
  { name: 'nothing drawn', draw: false },
  { name: 'cleared only', quads: 0 },
  { name: 'one textured quad over the canvas', quads: 1 },
  { name: 'three blended quads over the canvas', quads: 3, blend: true },
  { name: 'kept pixels, one quad over a tenth', quads: 1, keep: true, share: 0.1 },
  { name: 'kept pixels, three blended quads over a fifth', quads: 3, blend: true, keep: true, share: 0.2 },
];

function page(settings) {
  return `<!doctype html><html><head><meta name="viewport" content="width=device-width, initial-scale=1">
<style>html, body { margin: 0; height: 100%; overflow: hidden } canvas { width: 100vw; height: 100vh; display: block }</style>
</head><body><canvas id="c"></canvas><script>
const settings = ${JSON.stringify(settings)};
const canvas = document.getElementById('c');
canvas.width = Math.round(canvas.clientWidth * devicePixelRatio);
canvas.height = Math.round(canvas.clientHeight * devicePixelRatio);
const gl = canvas.getContext('webgl', { antialias: false, depth: false, stencil: false, preserveDrawingBuffer: !!settings.keep });
function shader(type, source) {
  const made = gl.createShader(type);
  gl.shaderSource(made, source);
  gl.compileShader(made);
  return made;
}
const program = gl.createProgram();
gl.attachShader(program, shader(gl.VERTEX_SHADER, 'attribute vec2 p; varying vec2 uv; void main() { uv = p * 0.5 + 0.5; gl_Position = vec4(p, 0.0, 1.0); }'));
gl.attachShader(program, shader(gl.FRAGMENT_SHADER, 'precision mediump float; varying vec2 uv; uniform sampler2D t; void main() { gl_FragColor = texture2D(t, uv); }'));
gl.bindAttribLocation(program, 0, 'p');
gl.linkProgram(program);
gl.useProgram(program);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
gl.enableVertexAttribArray(0);
gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
// A texture the size of the canvas, as a raster drawn at its own size would be.
gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
const texels = new Uint8Array(canvas.width * canvas.height * 4);
for (let i = 0; i < texels.length; i++) texels[i] = (i * 37) & 255;
gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, canvas.width, canvas.height, 0, gl.RGBA, gl.UNSIGNED_BYTE, texels);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
if (settings.blend) {
  gl.enable(gl.BLEND);
  gl.blendFunc(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA);
}
window.frames = 0;
function frame() {
  if (settings.draw !== false) {
    gl.clearColor(Math.random(), 0.5, 0.5, 1);
    if (settings.share) {
      const height = Math.floor(canvas.height * settings.share);
      gl.enable(gl.SCISSOR_TEST);
      gl.scissor(0, Math.floor(Math.random() * (canvas.height - height)), canvas.width, height);
    } else {
      gl.clear(gl.COLOR_BUFFER_BIT);
    }
    for (let i = 0; i < (settings.quads || 0); i++) gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
  }
  window.frames++;
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
</script></body></html>`;
}

const browser = await launchChromium();
try {
  console.log(`a trivial WebGL page, headless chromium's software GL, phone ${PHONE.viewport.width}x${PHONE.viewport.height} @${PHONE.deviceScaleFactor}x`);
  for (const settings of CASES) {
    const context = await browser.newContext(PHONE);
    const tab = await context.newPage();
    await tab.route('http://ceiling.invalid/', (route) => route.fulfill({ contentType: 'text/html', body: page(settings) }));
    await tab.goto('http://ceiling.invalid/');
    await tab.waitForTimeout(1000);
    const before = await tab.evaluate(() => ({ frames: window.frames, at: performance.now() }));
    await tab.waitForTimeout(SECONDS * 1000);
    const after = await tab.evaluate(() => ({ frames: window.frames, at: performance.now() }));
    const fps = ((after.frames - before.frames) * 1000) / (after.at - before.at);
    console.log(`  ${settings.name.padEnd(46)} ${fps.toFixed(1)} fps`);
    await context.close();
  }
} finally {
  await browser.close();
}
