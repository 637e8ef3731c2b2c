import os
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
import json
WIDTH = 110
def fmt(v, ind=0):
    """Readable JSON: short values on one line, longer objects one key a line, nodes' lists expanded."""
    one = json.dumps(v, ensure_ascii=False)
    if isinstance(v, dict):
        if len(one) + 2 * ind <= WIDTH and not any(k in v for k in ('children', 'objects')):
            return one
        parts = []
        for k, x in v.items():
            key = '  ' * (ind + 1) + json.dumps(k) + ': '
            if isinstance(x, list) and x and all(isinstance(e, dict) for e in x) and len(json.dumps(x, ensure_ascii=False)) + len(key) > WIDTH:
                inner = ',\n'.join('  ' * (ind + 2) + fmt(e, ind + 2) for e in x)
                parts.append(key + '[\n' + inner + '\n' + '  ' * (ind + 1) + ']')
            else:
                parts.append(key + fmt(x, ind + 1))
        return '{\n' + ',\n'.join(parts) + '\n' + '  ' * ind + '}'
    return one

def num(x):
    r = round(x, 3)
    return int(r) if r == int(r) else r
