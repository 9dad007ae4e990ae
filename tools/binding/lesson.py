"""lesson.py: docs/binding.md."""


def render(facts):
    return ""
