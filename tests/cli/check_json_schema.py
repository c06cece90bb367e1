"""The JSON Schema of the character's JSON form against what hcstool exports.

Every test file that loads, and random characters, exported with
`hcstool export --json`, must be valid under the schema (draft 2020-12);
documents changed in ways the form does not allow must not be.

usage: check_json_schema.py HCSTOOL SCHEMA DATA_DIR
"""

import copy
import json
import pathlib
import subprocess
import sys
import tempfile

from jsonschema import Draft202012Validator


def export(hcstool, path):
    run = subprocess.run([hcstool, "export", "--json", str(path)], capture_output=True, text=True)
    return run.returncode, run.stdout, run.stderr


def main():
    hcstool, schema_path, data_dir = sys.argv[1:4]
    schema = json.loads(pathlib.Path(schema_path).read_text(encoding="utf-8"))
    Draft202012Validator.check_schema(schema)
    validator = Draft202012Validator(schema)
    failures = []

    def check(name, document):
        errors = sorted(validator.iter_errors(document), key=lambda e: list(e.absolute_path))
        for error in errors:
            failures.append(f"{name}: {'/'.join(map(str, error.absolute_path))}: {error.message}")

    exported = 0
    for path in sorted(pathlib.Path(data_dir).rglob("*.hcs")):
        status, out, err = export(hcstool, path)
        if status == 1:
            continue  # a file Load refuses has no form
        if status != 0:
            failures.append(f"{path}: export exited {status}: {err}")
            continue
        check(path, json.loads(out))
        exported += 1
    if exported < 40:
        failures.append(f"only {exported} test files exported")

    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run([hcstool, "random", "--count", "40", "--seed", "7", folder],
                             capture_output=True, text=True)
        if run.returncode != 0:
            failures.append(f"random exited {run.returncode}: {run.stderr}")
        randoms = sorted(pathlib.Path(folder).glob("*.hcs"))
        if len(randoms) != 40:
            failures.append(f"random made {len(randoms)} characters, not 40")
        for path in randoms:
            status, out, err = export(hcstool, path)
            if status != 0:
                failures.append(f"{path.name}: export exited {status}: {err}")
                continue
            check(path.name, json.loads(out))

    # The version the schema names is the one exported.
    status, out, _ = export(hcstool, pathlib.Path(data_dir) / "sample" / "nathaniel.hcs")
    sample = json.loads(out)
    if schema["properties"]["version"]["const"] != sample["version"]:
        failures.append("the schema's version is not the exported one")
    if not validator.is_valid(sample):
        failures.append("the sample's export is not valid")

    def changed(change):
        document = copy.deepcopy(sample)
        change(document)
        return document

    def set_at(keys, value):
        def change(document):
            target = document
            for key in keys[:-1]:
                target = target[key]
            target[keys[-1]] = value
        return change

    def delete_at(keys):
        def change(document):
            target = document
            for key in keys[:-1]:
                target = target[key]
            del target[keys[-1]]
        return change

    skill = sample["resources"]["artifacts"][1]["skill"]
    refused = {
        "another version": set_at(["version"], 2),
        "another format": set_at(["format"], "halvane-party"),
        "unknown key": set_at(["colour"], "red"),
        "unknown key in an item": set_at(["resources", "skills", 0, "colour"], "red"),
        "level as text": set_at(["resources", "skills", 2, "level"], "2"),
        "level beyond 32 bits": set_at(["resources", "skills", 2, "level"], 99999999999),
        "fraction": set_at(["forces", "ethereal", "precision"], 2.5),
        "missing points": delete_at(["resources", "points"]),
        "missing notes": delete_at(["notes"]),
        "characteristic of another group": set_at(["forces", "ethereal", "strength"], 3),
        "missing characteristic": delete_at(["forces", "celestial", "will"]),
        "corporeal artifact with a skill": set_at(["resources", "artifacts", 0, "skill"], skill),
        "celestial artifact without its song": delete_at(["resources", "artifacts", 2, "song"]),
        "unknown realm": set_at(["resources", "artifacts", 0, "realm"], "Astral"),
        "date not a date": set_at(["experience"], [{"date": "yesterday", "points": 3, "note": ""}]),
        "portrait of another type": set_at(["portrait"], {"mediaType": "image/gif", "base64": "R0lG"}),
        "portrait not base64": set_at(["portrait"], {"mediaType": "image/png", "base64": "not base64!"}),
    }
    documents = {name: changed(change) for name, change in refused.items()}
    documents["the document in an array"] = [sample]
    for name, document in documents.items():
        if validator.is_valid(document):
            failures.append(f"the schema takes a document with {name}")

    for failure in failures:
        print(failure)
    print(f"{exported} test files and 40 random characters checked, {len(documents)} changed documents refused")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
