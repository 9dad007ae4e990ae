"""picture.py."""


def render(facts):
    return ""
