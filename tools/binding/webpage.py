"""The lesson as a page for the browser: docs/binding.html, made from the lesson's Markdown so
that a clone can be read straight from the file, with no network. Its anchors are the lesson's
own <a id=...> anchors, and its links are the Markdown's, relative to docs/ as before."""

import html
import re
import sys

try:
    import markdown
except ImportError:
    # Debian's python3-markdown is installed for Debian's own Python. Another python3 ahead of it
    # on the PATH does not look there; the library is plain Python, and is taken from there.
    sys.path.append("/usr/lib/python3/dist-packages")
    import markdown

from claims import ANSWER

# Small and inline: the page must open from file:// and ask for nothing else.
STYLE = """body { font: 16px/1.5 sans-serif; max-width: 60rem; margin: 0 auto; padding: 0 1rem 3rem; color: #111; background: #fff; }
code, pre { font-family: monospace; font-size: 0.92em; }
pre { background: #f4f4f4; padding: 0.6rem 0.8rem; overflow-x: auto; border: 1px solid #ccc; }
:not(pre) > code { background: #f4f4f4; padding: 0 0.2em; }
table { border-collapse: collapse; margin: 0.8rem 0; display: block; overflow-x: auto; }
th, td { border: 1px solid #999; padding: 0.25rem 0.5rem; text-align: left; vertical-align: top; }
img { max-width: 100%; height: auto; }
a { color: #0645ad; }
details { margin: 0.5rem 0 1rem; padding: 0 0.8rem; border-left: 3px solid #999; }
summary { cursor: pointer; font-weight: bold; padding: 0.2rem 0; }"""


def folded(body):
    """Each experiment's answer in a fold, closed when the page opens, so that the learner answers
    the question above it first. The Markdown shows the answer after its question."""
    mark = markdown.markdown(ANSWER, output_format="html")[len("<p>") : -len("</p>")]
    return re.sub(rf"<p>{re.escape(mark)} (.*?)</p>",
                  r"<details><summary>The answer: what it prints, and why</summary>\n<p>\1</p>\n</details>", body, flags=re.S)


def scrollable(body):
    """A listing wider than the page scrolls: the keyboard can reach it, as the mouse does."""
    return body.replace("<pre>", '<pre tabindex="0">')


def render(markdown_text):
    """The page for one Markdown text: its first heading is the page's title."""
    title = re.search(r"^# (.+)$", markdown_text, re.M)
    body = scrollable(folded(markdown.markdown(markdown_text, extensions=["tables", "fenced_code"], output_format="html")))
    return f"""<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{html.escape(title.group(1) if title else "Lesson")}</title>
<style>
{STYLE}
</style>
</head>
<body>
<main>
{body}
</main>
</body>
</html>
"""
