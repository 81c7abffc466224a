// Renders the labels of a ZPL file with zpl-renderer-js (the zebrash renderer built to WebAssembly), one PNG
// per label: node zpl_render.cjs FILE WIDTH_MM HEIGHT_MM DOTS_PER_MM OUT_PREFIX writes OUT_PREFIX1.png, ...
const { ready } = require("zpl-renderer-js");
const fs = require("node:fs");
(async () => {
  const [zplFile, widthMm, heightMm, dpmm, outPrefix] = process.argv.slice(2);
  const { api } = await ready;
  const labels = await api.zplToBase64MultipleAsync(fs.readFileSync(zplFile, "utf8"), +widthMm, +heightMm, +dpmm);
  labels.forEach((label, i) => fs.writeFileSync(`${outPrefix}${i + 1}.png`, Buffer.from(label, "base64")));
  process.exit(0);
})().catch((e) => { console.error(String(e)); process.exit(1); });
