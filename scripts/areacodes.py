#!/usr/bin/python3
# Writes app/account/data/areacodes.json, the account window's built-in list
# of telephone calling codes (used when no account service gives one): one
# entry per region libphonenumber knows, {"code": region, "areaCode": calling
# code, "country": English name}, sorted by name. Needs python3-phonenumbers
# and iso-codes (Debian packages); run it again when they change.
import json
import os
import phonenumbers

ISO = "/usr/share/iso-codes/json/iso_3166-1.json"
OUT = os.path.join(os.path.dirname(__file__), "..", "app", "account", "data", "areacodes.json")

names = {}
with open(ISO, encoding="utf-8") as f:
    for entry in json.load(f)["3166-1"]:
        names[entry["alpha_2"]] = entry.get("common_name", entry["name"])

entries = []
for region in sorted(phonenumbers.SUPPORTED_REGIONS):
    code = phonenumbers.country_code_for_region(region)
    if code == 0 or region not in names:
        continue
    entries.append({"code": region, "areaCode": str(code), "country": names[region]})
entries.sort(key=lambda e: (e["country"], e["code"]))

with open(OUT, "w", encoding="utf-8") as f:
    f.write("[\n" + ",\n".join(json.dumps(e, ensure_ascii=False) for e in entries) + "\n]\n")
print(len(entries), "entries written")
