// Rewrites the ^GFA fields of a ZPL file in plain ASCII hex, their compression undone: a count ('G'..'Y' =
// 1..19, 'g'..'z' = 20..400, added up) repeats the hex digit after it, ',' fills the rest of the row with 0,
// ':' repeats the row above; anything else, '!' too, is refused. node zpl_plain_hex.cjs IN OUT
const fs = require("node:fs");

function plainHex(data, bytesPerRow) {
  const rowDigits = 2 * bytesPerRow;
  const rows = [];
  let row = "";
  let count = 0;
  for (const c of data) {
    if (c >= "G" && c <= "Y") count += c.charCodeAt(0) - 70;
    else if (c >= "g" && c <= "z") count += 20 * (c.charCodeAt(0) - 102);
    else if (/[0-9A-F]/.test(c)) { row += c.repeat(Math.max(count, 1)); count = 0; }
    else if (c === ",") row = row.padEnd(rowDigits, "0");
    else if (c === ":") row = rows[rows.length - 1];
    else throw new Error(`'${c}' in a ^GFA field`);
    if (row.length >= rowDigits) { rows.push(row); row = ""; }
  }
  return rows.join("");
}

const [input, output] = process.argv.slice(2);
const zpl = fs.readFileSync(input, "latin1");
fs.writeFileSync(output, zpl.replace(/\^GFA,(\d+),(\d+),(\d+),([^^]*)/g,
  (_, total, count, bytesPerRow, data) => `^GFA,${total},${count},${bytesPerRow},${plainHex(data.trim(), +bytesPerRow)}`), "latin1");
