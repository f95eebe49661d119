"""Stable, readable JSON text for the generated layouts and the art manifest.

Small objects and arrays of scalars stay on one line; larger ones are broken up with
two-space indentation. The same input always gives the same bytes.
"""

import json

LINE_LIMIT = 110


def _scalar(value):
    if isinstance(value, float) and value.is_integer():
        value = int(value)
    return json.dumps(value, ensure_ascii=False)


def _one_line(value):
    if isinstance(value, dict):
        return "{ " + ", ".join(f"{_scalar(k)}: {_one_line(v)}" for k, v in value.items()) + " }" if value else "{}"
    if isinstance(value, list):
        return "[" + ", ".join(_one_line(v) for v in value) + "]"
    return _scalar(value)


def _format(value, indent, limit):
    flat = _one_line(value)
    if len(flat) + indent <= limit or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [f"{pad}{_scalar(k)}: {_format(v, indent + 2, limit)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + _format(v, indent + 2, limit) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def dumps(value, limit=LINE_LIMIT):
    """The JSON text of value, ending with a newline; lines up to `limit` wide stay whole."""
    return _format(value, 0, limit) + "\n"
