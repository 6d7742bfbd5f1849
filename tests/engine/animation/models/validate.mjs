// Runs the format's reference validator over every model of a folder, and fails on any error it reports.
//
//     node validate.mjs VALIDATOR_FOLDER MODEL_FOLDER
import { readFileSync, readdirSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";

const [validatorFolder, modelFolder] = process.argv.slice(2);
const validator = createRequire(join(validatorFolder, "index.js"))("gltf-validator");

const names = readdirSync(modelFolder).filter((name) => name.endsWith(".glb")).sort();
let failed = 0;
for (const name of names) {
  const report = await validator.validateBytes(new Uint8Array(readFileSync(join(modelFolder, name))));
  const errors = report.issues.messages.filter((message) => message.severity === 0);
  if (errors.length > 0) failed += 1;
  console.log(`${errors.length > 0 ? "FAILED" : "passed"} ${name}`);
  for (const error of errors) console.log(`  ${error.code} at ${error.pointer ?? error.offset}: ${error.message}`);
}
console.log(`${names.length - failed} passed, ${failed} failed`);
process.exit(names.length > 0 && failed === 0 ? 0 : 1);
