"""The content files' layout: one scene object per line-group, its components one a line, its
children nested below, so that a generated file reads like a hand-written one and stays short."""

import json

WIDTH = 110


def _tidy(value):
    """Numbers as a person writes them: 6 rather than 6.0, and no float noise."""
    if isinstance(value, float):
        value = round(value, 4)
        return int(value) if value.is_integer() else value
    if isinstance(value, dict):
        return {key: _tidy(item) for key, item in value.items()}
    if isinstance(value, list):
        return [_tidy(item) for item in value]
    return value


def _flat(value):
    if isinstance(value, dict):
        entries = ", ".join("%s: %s" % (json.dumps(k, ensure_ascii=False), _flat(v)) for k, v in value.items())
        return "{ " + entries + " }" if entries else "{}"
    if isinstance(value, list):
        return "[" + ", ".join(_flat(item) for item in value) + "]"
    return json.dumps(value, ensure_ascii=False)


def _wrapped(entries, indent):
    """`{ a, b, ... }` with as many entries a line as fit."""
    lines, line = [], ""
    for entry in entries:
        if line and len(line) + len(entry) + 2 + indent > WIDTH:
            lines.append(line + ",")
            line = entry
        else:
            line = entry if not line else line + ", " + entry
    lines.append(line)
    pad = "\n" + " " * (indent + 2)
    return "{ " + pad.join(lines) + " }"


def _value(value, indent):
    """A field's value: flat when it fits, else a list one element a line, or a record wrapped."""
    flat = _flat(value)
    if len(flat) + indent <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return flat
    if isinstance(value, list):
        inner = " " * (indent + 2)
        return "[\n" + ",\n".join(inner + _value(item, indent + 2) for item in value) + "\n" + " " * indent + "]"
    return _wrapped(["%s: %s" % (json.dumps(k, ensure_ascii=False), _value(v, indent + 2)) for k, v in value.items()],
                    indent)


def _object(obj, indent):
    """A scene object: its own keys first, then its components and children."""
    pad = " " * indent
    head = [(k, v) for k, v in obj.items() if k not in ("components", "children", "overrides")]
    parts = [_wrapped(["%s: %s" % (json.dumps(k), _value(v, indent + 2)) for k, v in head], indent)[:-2]]
    for key in ("overrides", "components"):
        if key in obj:
            parts.append(",\n%s  %s: %s" % (pad, json.dumps(key), _value(obj[key], indent + 2)))
    if "children" in obj:
        inner = ",\n".join(pad + "    " + _object(child, indent + 4) for child in obj["children"])
        parts.append(",\n%s  \"children\": [\n%s\n%s  ]" % (pad, inner, pad))
    return "".join(parts) + " }"


def dumps(obj):
    return _object(_tidy(obj), 0)
