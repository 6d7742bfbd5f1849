"""Writes the valid models that the importer must load: one feature of the format a file.

    python3 write_models.py FOLDER

Every file passes the format's reference validator with no error: tests/engine/animation/models/validate.mjs checks
that on each run of the tests.
"""

import base64
import json
import struct
import sys
import zlib
from pathlib import Path

FLOAT, UBYTE, USHORT, UINT = 5126, 5121, 5123, 5125
FORMATS = {FLOAT: "f", UBYTE: "B", USHORT: "H", UINT: "I"}
WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}

# A square from (0, 0, 0) to (1, 1, 0) that faces +z, as two triangles.
SQUARE = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)]
SQUARE_INDICES = [0, 1, 2, 2, 3, 0]
CORNERS = [(0, 1), (1, 1), (1, 0), (0, 0)]
IDENTITY = (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)


def png(width, height, rgba):
    """A PNG file of 8-bit RGBA pixels, rows from the top."""
    rows = b"".join(b"\0" + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


RED_OVER_GREEN = png(1, 2, [255, 0, 0, 255, 0, 255, 0, 255])


class Model:
    def __init__(self):
        self.json = {"asset": {"version": "2.0", "generator": "write_models.py"}}
        self.binary = bytearray()

    def add(self, kind, entry):
        self.json.setdefault(kind, []).append(entry)
        return len(self.json[kind]) - 1

    def view(self, data, **keys):
        while len(self.binary) % 4:
            self.binary.append(0)
        index = self.add("bufferViews", {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data), **keys})
        self.binary += data
        return index

    @staticmethod
    def pack(values, component):
        flat = [number for value in values for number in (value if isinstance(value, tuple) else (value,))]
        return struct.pack(f"<{len(flat)}{FORMATS[component]}", *flat)

    def accessor(self, values, kind, component=FLOAT, bounds=False, view=True, **keys):
        """An accessor of these values; without a view it holds zeros, as many as `values` has."""
        entry = {"componentType": component, "type": kind, "count": len(values), **keys}
        if view:
            entry["bufferView"] = self.view(self.pack(values, component))
        if bounds:
            width = WIDTHS[kind]
            columns = [[value[i] if isinstance(value, tuple) else value for value in values] for i in range(width)]
            entry["min"] = [min(column) for column in columns]
            entry["max"] = [max(column) for column in columns]
        return self.add("accessors", entry)

    def positions(self, points):
        return self.accessor(points, "VEC3", bounds=True)

    def indices(self, indices):
        return self.accessor(indices, "SCALAR", UINT)

    def square(self, **attributes):
        """A primitive of the square."""
        return {"attributes": {"POSITION": self.positions(SQUARE), **attributes}, "indices": self.indices(SQUARE_INDICES)}

    def mesh(self, *primitives, **keys):
        return self.add("meshes", {"primitives": list(primitives), **keys})

    def scene(self, *nodes):
        self.json["scene"] = self.add("scenes", {"nodes": list(nodes)})

    def node(self, **keys):
        return self.add("nodes", keys)

    def image(self, data=RED_OVER_GREEN):
        return self.add("images", {"bufferView": self.view(data), "mimeType": "image/png"})

    def textured(self, **info):
        texture = self.add("textures", {"source": self.image()})
        return self.add("materials", {"pbrMetallicRoughness": {"baseColorTexture": {"index": texture, **info}}})

    def clip(self, name, node, path, times, values, kind):
        sampler = {"input": self.accessor(times, "SCALAR", bounds=True), "output": self.accessor(values, kind)}
        return self.add("animations", {"name": name, "samplers": [sampler],
                                        "channels": [{"sampler": 0, "target": {"node": node, "path": path}}]})

    def glb(self, extra_chunks=(), embed=True):
        if self.binary:
            while len(self.binary) % 4:
                self.binary.append(0)
            buffer = {"byteLength": len(self.binary)}
            if not embed:
                buffer["uri"] = "data:application/octet-stream;base64," + base64.b64encode(self.binary).decode()
            self.json["buffers"] = [buffer]
        text = json.dumps(self.json).encode()
        text += b" " * (-len(text) % 4)
        chunks = [(b"JSON", text)]
        if self.binary and embed:
            chunks.append((b"BIN\0", bytes(self.binary)))
        chunks += extra_chunks
        body = b"".join(struct.pack("<I", len(data)) + kind + data for kind, data in chunks)
        return b"glTF" + struct.pack("<II", 2, 12 + len(body)) + body


def plain():
    model = Model()
    model.scene(model.node(name="Square", mesh=model.mesh(model.square())))
    return model


def accessor_without_view():
    # The coordinates are all zeros.
    model = Model()
    coordinates = model.accessor(CORNERS, "VEC2", view=False)
    model.scene(model.node(mesh=model.mesh(model.square(TEXCOORD_0=coordinates))))
    return model.glb()


def sparse_positions():
    # The third corner moves from (1, 1, 0) to (2, 2, 0).
    model = Model()
    moved = [SQUARE[0], SQUARE[1], (2, 2, 0), SQUARE[3]]
    positions = model.positions(moved)
    model.json["accessors"][positions]["bufferView"] = model.view(model.pack(SQUARE, FLOAT))
    model.json["accessors"][positions]["sparse"] = {
        "count": 1, "indices": {"bufferView": model.view(model.pack([2], UBYTE)), "componentType": UBYTE},
        "values": {"bufferView": model.view(model.pack([(2, 2, 0)], FLOAT))}}
    model.scene(model.node(mesh=model.mesh({"attributes": {"POSITION": positions},
                                            "indices": model.indices(SQUARE_INDICES)})))
    return model.glb()


def sparse_target():
    # As exporters write a morph target: zeros but for the vertices that move.
    model = Model()
    offsets = [(0, 0, 0), (0, 0, 0), (0, 0, 1), (0, 0, 0)]
    target = model.accessor(offsets, "VEC3", bounds=True, view=False)
    model.json["accessors"][target]["sparse"] = {
        "count": 1, "indices": {"bufferView": model.view(model.pack([2], UBYTE)), "componentType": UBYTE},
        "values": {"bufferView": model.view(model.pack([(0, 0, 1)], FLOAT))}}
    primitive = model.square()
    primitive["targets"] = [{"POSITION": target}]
    model.scene(model.node(mesh=model.mesh(primitive, weights=[0.5])))
    return model.glb()


def morph_targets():
    model = Model()
    target = model.accessor([(0, 0, 0), (0, 0, 0), (0, 0, 1), (0, 0, 1)], "VEC3", bounds=True)
    primitive = model.square()
    primitive["targets"] = [{"POSITION": target}]
    node = model.node(mesh=model.mesh(primitive, weights=[0]))
    model.scene(node)
    model.clip("bulge", node, "weights", [0, 1], [0, 1], "SCALAR")
    return model.glb()


def data_buffer():
    return plain().glb(embed=False)


def data_image():
    model = Model()
    image = model.add("images", {"uri": "data:image/png;base64," + base64.b64encode(RED_OVER_GREEN).decode()})
    material = model.add("materials", {"pbrMetallicRoughness": {
        "baseColorTexture": {"index": model.add("textures", {"source": image})}}})
    coordinates = model.accessor(CORNERS, "VEC2")
    model.scene(model.node(mesh=model.mesh({**model.square(TEXCOORD_0=coordinates), "material": material})))
    return model.glb()


def embedded_image():
    model = Model()
    coordinates = model.accessor(CORNERS, "VEC2")
    model.scene(model.node(mesh=model.mesh({**model.square(TEXCOORD_0=coordinates), "material": model.textured()})))
    return model.glb()


def texture_without_source():
    model = Model()
    texture = model.add("textures", {})
    material = model.add("materials", {"pbrMetallicRoughness": {"baseColorTexture": {"index": texture}}})
    coordinates = model.accessor(CORNERS, "VEC2")
    model.scene(model.node(mesh=model.mesh({**model.square(TEXCOORD_0=coordinates), "material": material})))
    return model.glb()


def primitive_without_positions():
    model = Model()
    lonely = {"attributes": {"TEXCOORD_0": model.accessor(CORNERS, "VEC2")}}
    model.scene(model.node(mesh=model.mesh(model.square(), lonely)))
    return model.glb()


def without_scenes():
    model = Model()
    model.node(name="Square", mesh=model.mesh(model.square()))
    return model.glb()


def clip_outside_scene():
    model = Model()
    model.scene(model.node(name="Shown", mesh=model.mesh(model.square())))
    hidden = model.node(name="Hidden")
    model.clip("away", hidden, "translation", [0, 1], [(0, 0, 0), (1, 0, 0)], "VEC3")
    return model.glb()


def with_mode(mode, indices):
    model = Model()
    other = {"attributes": {"POSITION": model.positions(SQUARE)}, "indices": model.indices(indices), "mode": mode}
    model.scene(model.node(mesh=model.mesh(model.square(), other)))
    return model.glb()


def unlit(required):
    model = Model()
    material = model.add("materials", {"extensions": {"KHR_materials_unlit": {}}})
    model.json["extensionsUsed"] = ["KHR_materials_unlit"]
    if required:
        model.json["extensionsRequired"] = ["KHR_materials_unlit"]
    model.scene(model.node(mesh=model.mesh({**model.square(), "material": material})))
    return model.glb()


def unknown_extension():
    model = plain()
    model.json["extensionsUsed"] = ["ACME_node_note"]
    model.json["nodes"][0]["extensions"] = {"ACME_node_note": {"note": "a square"}}
    return model.glb()


def unknown_chunk_alone():
    model = Model()
    model.scene(model.node(name="Empty"))
    return model.glb(extra_chunks=[(b"XTRA", b"note")])


def unknown_chunk_after_binary():
    return plain().glb(extra_chunks=[(b"XTRA", b"note")])


def skinned():
    model = Model()
    bone = model.node(name="Bone", translation=[1, 0, 0])
    root = model.node(name="Root", children=[bone])
    joints = model.accessor([(0, 0, 0, 0)] * 4, "VEC4", UBYTE)
    weights = model.accessor([(1, 0, 0, 0)] * 4, "VEC4")
    binds = model.accessor([(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1)], "MAT4")
    skin = model.add("skins", {"joints": [bone], "inverseBindMatrices": binds})
    cloth = model.node(name="Cloth", mesh=model.mesh(model.square(JOINTS_0=joints, WEIGHTS_0=weights)), skin=skin)
    model.scene(root, cloth)
    return model.glb()


def clip():
    model = Model()
    node = model.node(name="Square", mesh=model.mesh(model.square()))
    model.scene(node)
    model.clip("slide", node, "translation", [0, 1], [(0, 0, 0), (1, 0, 0)], "VEC3")
    return model.glb()


def two_clips_of_one_name():
    model = Model()
    node = model.node(name="Square", mesh=model.mesh(model.square()))
    model.scene(node)
    model.clip("move", node, "translation", [0, 1], [(0, 0, 0), (1, 0, 0)], "VEC3")
    model.clip("move", node, "scale", [0, 1], [(1, 1, 1), (2, 2, 2)], "VEC3")
    return model.glb()


def second_coordinates():
    # The texture is drawn with the second set: the first holds zeros only.
    model = Model()
    first = model.accessor([(0, 0)] * 4, "VEC2")
    second = model.accessor(CORNERS, "VEC2")
    primitive = {**model.square(TEXCOORD_0=first, TEXCOORD_1=second), "material": model.textured(texCoord=1)}
    model.scene(model.node(mesh=model.mesh(primitive)))
    return model.glb()


def two_scenes():
    model = Model()
    first = model.node(name="First", mesh=model.mesh(model.square()))
    second = model.node(name="Second")
    model.add("scenes", {"nodes": [first]})
    model.json["scene"] = model.add("scenes", {"nodes": [second]})
    return model.glb()


MODELS = {
    "accessor_without_view": accessor_without_view,
    "sparse_positions": sparse_positions,
    "sparse_target": sparse_target,
    "data_buffer": data_buffer,
    "data_image": data_image,
    "texture_without_source": texture_without_source,
    "primitive_without_positions": primitive_without_positions,
    "without_scenes": without_scenes,
    "clip_outside_scene": clip_outside_scene,
    "points_beside_triangles": lambda: with_mode(0, [0, 1, 2, 3]),
    "strip_beside_triangles": lambda: with_mode(5, [0, 1, 3, 2]),
    "fan_beside_triangles": lambda: with_mode(6, [0, 1, 2, 3]),
    "lines_beside_triangles": lambda: with_mode(1, [0, 1, 1, 2]),
    "unlit_required": lambda: unlit(True),
    "unknown_chunk_alone": unknown_chunk_alone,
    "unknown_chunk_after_binary": unknown_chunk_after_binary,
    "skinned": skinned,
    "clip": clip,
    "two_clips_of_one_name": two_clips_of_one_name,
    "second_coordinates": second_coordinates,
    "morph_targets": morph_targets,
    "two_scenes": two_scenes,
    "embedded_image": embedded_image,
    "unlit": lambda: unlit(False),
    "unknown_extension": unknown_extension,
}


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.glb"):
        old.unlink()
    for name, write in MODELS.items():
        (folder / f"{name}.glb").write_bytes(write())


if __name__ == "__main__":
    main()
