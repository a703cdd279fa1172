"""How screens arrive: an element that slides in from `offset` canvas units away each
time it is shown (the engine's UiSlideIn), rather than popping up in place."""


def slide_in(node, offset, seconds=0.35):
    """Adds the slide to a node and answers it."""
    node["components"].append({"type": "UiSlideIn", "offset": list(offset), "seconds": seconds})
    return node
