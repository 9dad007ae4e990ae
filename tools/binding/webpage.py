"""The lesson and its reference as pages for the browser: docs/binding.html and
docs/binding/reference.html, each made from its Markdown so that a clone can be read straight from
the file, with no network. Their anchors are the Markdown's own <a id=...> anchors and the ids
that a forge gives its headings, so that one link works on both; their links are the Markdown's,
except that a link to a page that has its HTML twin goes to the twin."""

import html
import os
import posixpath
import re
import string
import sys

try:
    import markdown
except ImportError:
    # Debian's python3-markdown is installed for Debian's own Python. Another python3 ahead of it
    # on the PATH does not look there; the library is plain Python, and is taken from there.
    sys.path.append("/usr/lib/python3/dist-packages")
    import markdown

from claims import ANSWER
from writing import PAGE_WORDS

SAY = PAGE_WORDS["webpage"]

# The page around the body, its style small and inline: the page must open from file:// and ask
# for nothing else.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "webpage.html.in")) as _f:
    PAGE = string.Template(_f.read())
# Below this width the wide picture would draw its 14 px text at less than 10 px.
NARROW = "760px"


def render(markdown_text, place="binding.md", twins=(), narrow=None):
    """The page for one Markdown text, which stands at `place` under docs/: its first heading is
    the page's title. `twins` are the Markdown pages under docs/ that have an HTML twin, and
    `narrow` maps a picture under docs/ to the one drawn for a narrow screen."""
    title = re.search(r"^# (.+)$", markdown_text, re.M)
    # A fold's contents are Markdown too, as a forge reads them; markdown="1" says so here.
    folded = markdown_text.replace("<details>", '<details markdown="1">')
    body = markdown.markdown(folded, extensions=["tables", "fenced_code", "md_in_html"], output_format="html")
    # The fold's name stands first in it, as HTML wants it, not in a paragraph of its own.
    body = re.sub(r"<p>(<summary>.*?</summary>)</p>", r"\1", body)
    body = focusable_code(heading_ids(answers_folded(body)))
    body = links_to_twins(body, place, set(twins))
    body = narrow_pictures(body, place, narrow or {})
    return PAGE.substitute(title=html.escape(title.group(1) if title else SAY["title"]), body=body)


def heading_ids(body):
    """Each heading gets the id that a forge gives it (lower case, punctuation dropped, each blank
    a hyphen, a repeat numbered), so that the Markdown's links to headings land here too."""
    taken = set(re.findall(r' id="([^"]+)"', body))
    seen = {}

    def identify(m):
        words = html.unescape(re.sub(r"<[^>]+>", "", m.group(2)))
        slug = re.sub(r"[^\w\- ]", "", words.lower()).replace(" ", "-")
        n = seen.get(slug, 0)
        seen[slug] = n + 1
        unique = f"{slug}-{n}" if n else slug
        # An anchor of the text's own keeps its name; the heading goes without an id.
        if unique in taken:
            return m.group(0)
        return f'<h{m.group(1)} id="{unique}">{m.group(2)}</h{m.group(1)}>'

    return re.sub(r"<h([1-6])>(.*?)</h\1>", identify, body)


def answers_folded(body):
    """Each experiment's answer in a fold, closed when the page opens, so that the learner answers
    the question above it first. The Markdown shows the answer after its question."""
    mark = markdown.markdown(ANSWER, output_format="html")[len("<p>") : -len("</p>")]
    fold = f'<details class="answer"><summary>{html.escape(SAY["answer"])}</summary>\n<p>\\1</p>\n</details>'
    return re.sub(rf"<p>{re.escape(mark)} (.*?)</p>", fold, body, flags=re.S)


def focusable_code(body):
    """A listing or a table that is wider than the screen scrolls sideways, and a reader without
    a mouse can scroll only what takes the keyboard's focus: each takes it, named for what it is."""
    body = body.replace("<pre>", f'<pre tabindex="0" role="group" aria-label="{html.escape(SAY["code"])}">')
    return body.replace("<table>", '<table tabindex="0">')


def links_to_twins(body, place, twins):
    """A link to a Markdown page that has an HTML twin goes to the twin, anchor and all: the
    browser shows Markdown as raw text, from its top."""

    def relink(m):
        path, hash, anchor = m.group(1).partition("#")
        if path and not re.match(r"[a-z]+:", path):
            if posixpath.normpath(posixpath.join(posixpath.dirname(place), path)) in twins:
                return f'href="{path[: -len(".md")]}.html{hash}{anchor}"'
        return m.group(0)

    return re.sub(r'href="([^"]*)"', relink, body)


def narrow_pictures(body, place, narrow):
    """A picture with a twin drawn for a narrow screen shows the twin there: scaled down to a
    phone's width, the wide one's text would be too small to read."""

    def choose(m):
        src = m.group(1)
        twin = narrow.get(posixpath.normpath(posixpath.join(posixpath.dirname(place), src)))
        if not twin:
            return m.group(0)
        twin = posixpath.relpath(twin, posixpath.dirname(place) or ".")
        return f'<picture><source media="(max-width: {NARROW})" srcset="{twin}">{m.group(0)}</picture>'

    return re.sub(r'<img [^>]*src="([^"]+)"[^>]*>', choose, body)
