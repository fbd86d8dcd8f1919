#!/usr/bin/python3
"""Makes the user guide that ships with the program: docs/user-guide.md as one HTML page.

usage: user-guide-html.py <user-guide.md> <out folder> <product name> <version>
Writes <out folder>/user-guide.html and copies the pictures it shows beside it.
"""
import html
import pathlib
import re
import shutil
import sys

import markdown  # Debian's python3-markdown

source, out, product, version = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), *sys.argv[3:5]
out.mkdir(parents=True, exist_ok=True)
text = source.read_text(encoding="utf-8")
body = markdown.markdown(text, extensions=["tables", "fenced_code"], output_format="html")
title = html.escape(f"{product} {version}: User Guide")
page = f"""<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>{title}</title>
<style>
body {{ font-family: sans-serif; max-width: 50em; margin: 2em auto; padding: 0 1em; line-height: 1.45; }}
table {{ border-collapse: collapse; }}
th, td {{ border: 1px solid #999; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }}
code {{ font-size: 95%; }}
img {{ max-width: 100%; }}
</style>
</head>
<body>
{body}
</body>
</html>
"""
(out / "user-guide.html").write_text(page, encoding="utf-8")
for picture in re.findall(r"!\[[^\]]*\]\(([^)]+)\)", text):
    shutil.copyfile(source.parent / picture, out / pathlib.Path(picture).name)
