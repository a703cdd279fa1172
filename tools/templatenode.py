"""The object node of a JSON template, shared by the content generators.

A node lists its name, then (when given) its active flag and layer, its pose (only
the parts that are not zero; a uniform scale `s` when given) and its components and
children, in that order.
"""


def template_node(name, round_vector, p=None, r=None, active=None, layer=None, components=None, children=None,
                  s=None):
    out = {"name": name}
    if active is not None:
        out["active"] = active
    if layer is not None:
        out["layer"] = layer
    pose = {}
    if p is not None and any(abs(x) > 1e-9 for x in p):
        pose["p"] = round_vector(p)
    if r is not None and any(abs(x) > 1e-9 for x in r):
        pose["r"] = round_vector(r)
    if s is not None:
        pose["s"] = [s, s, s]
    if pose:
        out["transform"] = pose
    if components:
        out["components"] = components
    if children:
        out["children"] = children
    return out
