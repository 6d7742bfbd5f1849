"""Writes the valid models that the importer must load: one feature of the format a file.

    python3 write_models.py FOLDER

Every file passes the format's reference validator with no error: tests/engine/animation/models/validate.mjs checks
that on each run of the tests.
"""

import base64
import json
import math
import struct
import sys
import zlib
from pathlib import Path

BYTE, UBYTE, SHORT, USHORT, UINT, FLOAT = 5120, 5121, 5122, 5123, 5125, 5126
FORMATS = {BYTE: "b", UBYTE: "B", SHORT: "h", USHORT: "H", UINT: "I", FLOAT: "f"}
SIZES = {BYTE: 1, UBYTE: 1, SHORT: 2, USHORT: 2, UINT: 4, FLOAT: 4}
LARGEST = {BYTE: 127, UBYTE: 255, SHORT: 32767, USHORT: 65535}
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


def white_jpeg(blocks):
    """A baseline JPEG file of one grey channel, `blocks` white 8 by 8 blocks side by side.

    Its one quantisation step is 1, and its Huffman tables name only what it needs: the DC differences of none and
    of 1016 (the white of a flat block), and the end of a block.
    """
    def segment(marker, data):
        return b"\xff" + bytes([marker]) + struct.pack(">H", len(data) + 2) + data

    quantisation = segment(0xDB, b"\x00" + b"\x01" * 64)
    frame = segment(0xC0, struct.pack(">BHHB", 8, 8, 8 * blocks, 1) + b"\x01\x11\x00")
    # DC: category 0 is "0" and category 10 is "10"; AC: the end of a block is "0".
    dc = segment(0xC4, b"\x00" + bytes([1, 1] + [0] * 14) + bytes([0, 10]))
    ac = segment(0xC4, b"\x10" + bytes([1] + [0] * 15) + bytes([0]))
    scan = segment(0xDA, b"\x01\x01\x00\x00\x3f\x00")
    bits = "10" + format(1016, "010b") + "0" + "00" * (blocks - 1)
    bits += "1" * (-len(bits) % 8)
    data = bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8)).replace(b"\xff", b"\xff\x00")
    return b"\xff\xd8" + quantisation + frame + dc + ac + scan + data + b"\xff\xd9"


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

    def attribute(self, values, kind, component, normalized=True):
        """A vertex attribute of whole numbers, each element padded to four bytes as the format asks."""
        element = WIDTHS[kind] * SIZES[component]
        stride = element + -element % 4
        data = b"".join(self.pack([value], component).ljust(stride, b"\0") for value in values)
        keys = {"byteStride": stride} if stride != element else {}
        entry = {"bufferView": self.view(data, **keys), "componentType": component, "type": kind,
                 "count": len(values)}
        if normalized:
            entry["normalized"] = True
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

    def square_scene(self):
        """The scene of one node, "Square", that draws the square; gives the node."""
        node = self.node(name="Square", mesh=self.mesh(self.square()))
        self.scene(node)
        return node

    def image(self, data=RED_OVER_GREEN):
        return self.add("images", {"bufferView": self.view(data), "mimeType": "image/png"})

    def textured(self, image=None, **info):
        """A material of a texture of this image, or of red over green."""
        texture = self.add("textures", {"source": self.image() if image is None else image})
        return self.add("materials", {"pbrMetallicRoughness": {"baseColorTexture": {"index": texture, **info}}})

    def textured_square(self, material):
        """The scene of one node that draws the square with this material and the first coordinates."""
        coordinates = self.accessor(CORNERS, "VEC2")
        self.scene(self.node(mesh=self.mesh({**self.square(TEXCOORD_0=coordinates), "material": material})))

    def clip(self, name, node, path, times, values, kind, **sampler):
        sampler = {"input": self.accessor(times, "SCALAR", bounds=True), "output": self.accessor(values, kind),
                   **sampler}
        return self.add("animations", {"name": name, "samplers": [sampler],
                                        "channels": [{"sampler": 0, "target": {"node": node, "path": path}}]})

    def glb(self, extra_chunks=(), embed=True, short_buffer=False):
        """The file; with `short_buffer`, the buffer ends where its data does, up to three bytes before its chunk."""
        if self.binary:
            length = len(self.binary)
            while len(self.binary) % 4:
                self.binary.append(0)
            buffer = {"byteLength": length if short_buffer else len(self.binary)}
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
    model.square_scene()
    return model


def accessor_without_view():
    # The coordinates are all zeros.
    model = Model()
    coordinates = model.accessor(CORNERS, "VEC2", view=False)
    model.scene(model.node(mesh=model.mesh(model.square(TEXCOORD_0=coordinates))))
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
    model.textured_square(model.textured(image))
    return model.glb()


def embedded_image():
    model = Model()
    model.textured_square(model.textured())
    return model.glb()


def texture_without_source():
    model = Model()
    texture = model.add("textures", {})
    material = model.add("materials", {"pbrMetallicRoughness": {"baseColorTexture": {"index": texture}}})
    model.textured_square(material)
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
    node = model.square_scene()
    model.clip("slide", node, "translation", [0, 1], [(0, 0, 0), (1, 0, 0)], "VEC3")
    return model.glb()


def two_clips_of_one_name():
    model = Model()
    node = model.square_scene()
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


def non_indexed():
    # The square's two triangles, corner by corner.
    model = Model()
    corners = [SQUARE[i] for i in SQUARE_INDICES]
    model.scene(model.node(mesh=model.mesh({"attributes": {"POSITION": model.positions(corners)}})))
    return model.glb()


def indexed_as(component):
    model = Model()
    indices = model.accessor(SQUARE_INDICES, "SCALAR", component)
    model.scene(model.node(mesh=model.mesh({"attributes": {"POSITION": model.positions(SQUARE)}, "indices": indices})))
    return model.glb()


def coordinates_as(component):
    model = Model()
    largest = LARGEST[component]
    coordinates = model.attribute([(u * largest, v * largest) for u, v in CORNERS], "VEC2", component)
    model.scene(model.node(mesh=model.mesh({**model.square(TEXCOORD_0=coordinates), "material": model.textured()})))
    return model.glb()


# Red, green, blue and white, in linear light; with an opacity, the last is 0.6 opaque.
COLORS = [(1, 0, 0, 1), (0, 1, 0, 1), (0, 0, 1, 1), (1, 1, 1, 0.6)]


def colored(kind, component):
    model = Model()
    width = WIDTHS[kind]
    if component == FLOAT:
        colors = model.accessor([color[:width] for color in COLORS], kind)
    else:
        largest = LARGEST[component]
        colors = model.attribute([tuple(round(c * largest) for c in color[:width]) for color in COLORS], kind,
                                 component)
    model.scene(model.node(mesh=model.mesh(model.square(COLOR_0=colors))))
    return model.glb()


def skin(model, joints, weights, **keys):
    """A square whose every vertex follows the two bones of `Root` by these joints and weights."""
    first = model.node(name="First", translation=[1, 0, 0])
    second = model.node(name="Second", translation=[0, 1, 0])
    root = model.node(name="Root", children=[first, second])
    skin = model.add("skins", {"joints": [first, second], **keys})
    primitive = model.square(JOINTS_0=joints, WEIGHTS_0=weights)
    return root, model.node(name="Cloth", mesh=model.mesh(primitive), skin=skin)


def skin_with(joint_component, weight_component):
    # Each vertex follows the second bone by a quarter and the first by three.
    model = Model()
    joints = model.attribute([(1, 0, 0, 0)] * 4, "VEC4", joint_component, normalized=False)
    if weight_component == FLOAT:
        weights = model.accessor([(0.25, 0.75, 0, 0)] * 4, "VEC4")
    else:
        largest = LARGEST[weight_component]
        quarter = round(largest / 4)
        weights = model.attribute([(quarter, largest - quarter, 0, 0)] * 4, "VEC4", weight_component)
    model.scene(*skin(model, joints, weights))
    return model.glb()


def two_skins():
    # One mesh follows the bones of two skins.
    model = Model()
    joints = model.attribute([(0, 0, 0, 0)] * 4, "VEC4", UBYTE, normalized=False)
    weights = model.accessor([(1, 0, 0, 0)] * 4, "VEC4")
    root, cloth = skin(model, joints, weights)
    other = model.add("skins", {"joints": [model.json["nodes"][root]["children"][1]]})
    second = model.node(name="Other", mesh=model.json["nodes"][cloth]["mesh"], skin=other)
    model.scene(root, cloth, second)
    return model.glb()


def interleaved():
    # Positions, normals and coordinates, one vertex after another.
    model = Model()
    vertices = [(*SQUARE[i], 0, 0, 1, *CORNERS[i]) for i in range(4)]
    view = model.view(struct.pack("<32f", *[n for vertex in vertices for n in vertex]), byteStride=32, target=34962)
    bounds = {"min": [0, 0, 0], "max": [1, 1, 0]}
    positions = model.add("accessors", {"bufferView": view, "componentType": FLOAT, "type": "VEC3", "count": 4,
                                        **bounds})
    normals = model.add("accessors", {"bufferView": view, "byteOffset": 12, "componentType": FLOAT, "type": "VEC3",
                                      "count": 4})
    coordinates = model.add("accessors", {"bufferView": view, "byteOffset": 24, "componentType": FLOAT,
                                          "type": "VEC2", "count": 4})
    primitive = {"attributes": {"POSITION": positions, "NORMAL": normals, "TEXCOORD_0": coordinates},
                 "indices": model.indices(SQUARE_INDICES)}
    model.scene(model.node(mesh=model.mesh(primitive)))
    return model.glb()


def node_matrix():
    # A quarter turn about z, twice the size, at (1, 2, 3).
    model = Model()
    matrix = [0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 2, 0, 1, 2, 3, 1]
    model.scene(model.node(name="Placed", matrix=matrix, mesh=model.mesh(model.square())))
    return model.glb()


def shared_mesh():
    model = Model()
    mesh = model.mesh(model.square())
    model.scene(model.node(name="Left", mesh=mesh), model.node(name="Right", mesh=mesh, translation=[2, 0, 0]))
    return model.glb()


def mesh_with_children():
    model = Model()
    child = model.node(name="Child", mesh=model.mesh(model.square()), translation=[0, 1, 0])
    model.scene(model.node(name="Parent", mesh=model.mesh(model.square()), children=[child]))
    return model.glb()


def cameras():
    model = plain()
    model.add("cameras", {"type": "perspective", "perspective": {"yfov": 0.8, "znear": 0.1}})
    model.add("cameras", {"type": "orthographic", "orthographic": {"xmag": 1, "ymag": 1, "zfar": 10, "znear": 0}})
    model.json["scenes"][0]["nodes"] += [model.node(name="Near", camera=0), model.node(name="Far", camera=1)]
    return model.glb()


def interpolated(interpolation, values):
    model = Model()
    node = model.square_scene()
    model.clip("slide", node, "translation", [0, 1], values, "VEC3", interpolation=interpolation)
    return model.glb()


def turns_as(component):
    # From no turn to a half turn about y; signed numbers turn the other way round.
    model = Model()
    node = model.square_scene()
    largest = LARGEST[component]
    half = -largest if component in (BYTE, SHORT) else largest
    times = model.accessor([0, 1], "SCALAR", bounds=True)
    turns = model.accessor([(0, 0, 0, largest), (0, half, 0, 0)], "VEC4", component, normalized=True)
    model.add("animations", {"name": "turn", "samplers": [{"input": times, "output": turns}],
                             "channels": [{"sampler": 0, "target": {"node": node, "path": "rotation"}}]})
    return model.glb()


def shared_sampler_input():
    model = Model()
    node = model.square_scene()
    times = model.accessor([0, 1], "SCALAR", bounds=True)
    samplers = [{"input": times, "output": model.accessor([(0, 0, 0), (1, 0, 0)], "VEC3")},
                {"input": times, "output": model.accessor([(1, 1, 1), (2, 2, 2)], "VEC3")}]
    channels = [{"sampler": 0, "target": {"node": node, "path": "translation"}},
                {"sampler": 1, "target": {"node": node, "path": "scale"}}]
    model.add("animations", {"name": "grow", "samplers": samplers, "channels": channels})
    return model.glb()


def scene_without_nodes():
    model = Model()
    model.json["scene"] = model.add("scenes", {"name": "Nothing"})
    return model.glb()


def with_material(**material):
    model = Model()
    index = model.add("materials", material)
    model.scene(model.node(mesh=model.mesh({**model.square(), "material": index})))
    return model.glb()


def jpeg_image():
    model = Model()
    image = model.add("images", {"bufferView": model.view(white_jpeg(2)), "mimeType": "image/jpeg"})
    model.textured_square(model.textured(image))
    return model.glb()


def texture_with_sampler():
    model = Model()
    material = model.textured()
    texture = model.json["materials"][material]["pbrMetallicRoughness"]["baseColorTexture"]["index"]
    model.json["textures"][texture]["sampler"] = model.add("samplers", {
        "magFilter": 9728, "minFilter": 9984, "wrapS": 33071, "wrapT": 33648})
    model.textured_square(material)
    return model.glb()


def light():
    model = plain()
    model.json["extensionsUsed"] = ["KHR_lights_punctual"]
    model.json["extensions"] = {"KHR_lights_punctual": {"lights": [{"type": "point", "color": [1, 0.5, 0]}]}}
    lamp = model.node(name="Lamp", translation=[0, 2, 0], extensions={"KHR_lights_punctual": {"light": 0}})
    model.json["scenes"][0]["nodes"].append(lamp)
    return model.glb()


def texture_transform():
    model = Model()
    # Halved across, a quarter turn, then moved half across.
    transform = {"offset": [0.5, 0], "rotation": math.pi / 2, "scale": [0.5, 1]}
    material = model.textured(extensions={"KHR_texture_transform": transform})
    model.json["extensionsUsed"] = ["KHR_texture_transform"]
    model.textured_square(material)
    return model.glb()


def texture_transform_required():
    model = Model()
    material = model.textured(extensions={"KHR_texture_transform": {"offset": [0.5, 0]}})
    model.json["extensionsUsed"] = model.json["extensionsRequired"] = ["KHR_texture_transform"]
    model.textured_square(material)
    return model.glb()


def one_image_two_samplers():
    # Two textures of one image, the first clamped and sharp, the second repeated and smooth, each on a square.
    model = Model()
    image = model.image()
    clamped = model.textured(image)
    repeated = model.textured(image)
    model.json["textures"][0]["sampler"] = model.add("samplers", {"magFilter": 9728, "wrapS": 33071})
    model.json["textures"][1]["sampler"] = model.add("samplers", {"magFilter": 9729, "wrapS": 10497})
    coordinates = model.accessor(CORNERS, "VEC2")
    squares = [model.node(name=name, mesh=model.mesh({**model.square(TEXCOORD_0=coordinates), "material": material}))
               for name, material in (("Clamped", clamped), ("Repeated", repeated))]
    model.scene(*squares)
    return model.glb()


def eight_bones():
    # Each vertex weighs eight bones an eighth each, as exporters may write.
    model = Model()
    bones = [model.node(name=f"Bone{i}") for i in range(8)]
    root = model.node(name="Root", children=bones)
    skin = model.add("skins", {"joints": bones})
    square = model.square(JOINTS_0=model.accessor([(0, 1, 2, 3)] * 4, "VEC4", UBYTE),
                          WEIGHTS_0=model.accessor([(0.125,) * 4] * 4, "VEC4"),
                          JOINTS_1=model.accessor([(4, 5, 6, 7)] * 4, "VEC4", UBYTE),
                          WEIGHTS_1=model.accessor([(0.125,) * 4] * 4, "VEC4"))
    model.scene(root, model.node(name="Cloth", mesh=model.mesh(square), skin=skin))
    return model.glb()


def extras_everywhere():
    model = Model()
    note = {"extras": {"note": "kept for the tools"}}
    coordinates = model.accessor(CORNERS, "VEC2")
    material = model.textured()
    primitive = {**model.square(TEXCOORD_0=coordinates), "material": material, **note}
    node = model.node(name="Square", mesh=model.mesh(primitive, **note), **note)
    model.scene(node)
    model.clip("slide", node, "translation", [0, 1], [(0, 0, 0), (1, 0, 0)], "VEC3", **note)
    model.json["animations"][0]["channels"][0].update(note)
    model.json["animations"][0].update(note)
    for kind in ("scenes", "accessors", "bufferViews", "materials", "textures", "images"):
        for entry in model.json[kind]:
            entry.update(note)
    model.json["asset"].update(note)
    model.json.update(note)
    return model.glb()


def sparse_indices_as(component):
    # The third corner moves from (1, 1, 0) to (2, 2, 0).
    model = Model()
    moved = [SQUARE[0], SQUARE[1], (2, 2, 0), SQUARE[3]]
    positions = model.positions(moved)
    model.json["accessors"][positions]["bufferView"] = model.view(model.pack(SQUARE, FLOAT))
    model.json["accessors"][positions]["sparse"] = {
        "count": 1, "indices": {"bufferView": model.view(model.pack([2], component)), "componentType": component},
        "values": {"bufferView": model.view(model.pack([(2, 2, 0)], FLOAT))}}
    model.scene(model.node(mesh=model.mesh({"attributes": {"POSITION": positions},
                                            "indices": model.indices(SQUARE_INDICES)})))
    return model.glb()


def short_buffer():
    # The six indices end two bytes before the binary chunk.
    model = Model()
    positions = model.positions(SQUARE)
    indices = model.accessor(SQUARE_INDICES, "SCALAR", UBYTE)
    model.scene(model.node(mesh=model.mesh({"attributes": {"POSITION": positions}, "indices": indices})))
    return model.glb(short_buffer=True)


MODELS = {
    "accessor_without_view": accessor_without_view,
    "sparse_positions": lambda: sparse_indices_as(UBYTE),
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
    "non_indexed": non_indexed,
    "byte_indices": lambda: indexed_as(UBYTE),
    "short_indices": lambda: indexed_as(USHORT),
    "byte_coordinates": lambda: coordinates_as(UBYTE),
    "short_coordinates": lambda: coordinates_as(USHORT),
    "colors_rgb": lambda: colored("VEC3", FLOAT),
    "colors_rgba": lambda: colored("VEC4", FLOAT),
    "byte_colors_rgb": lambda: colored("VEC3", UBYTE),
    "byte_colors_rgba": lambda: colored("VEC4", UBYTE),
    "short_colors_rgb": lambda: colored("VEC3", USHORT),
    "short_colors_rgba": lambda: colored("VEC4", USHORT),
    "skin_without_binds": lambda: skin_with(UBYTE, FLOAT),
    "short_joints": lambda: skin_with(USHORT, FLOAT),
    "byte_weights": lambda: skin_with(UBYTE, UBYTE),
    "short_weights": lambda: skin_with(UBYTE, USHORT),
    "two_skins": two_skins,
    "interleaved": interleaved,
    "node_matrix": node_matrix,
    "shared_mesh": shared_mesh,
    "mesh_with_children": mesh_with_children,
    "cameras": cameras,
    "step_clip": lambda: interpolated("STEP", [(0, 0, 0), (1, 0, 0)]),
    "spline_clip": lambda: interpolated("CUBICSPLINE", [(0, 0, 0), (0, 0, 0), (0, 2, 0),
                                                        (0, 0, 1), (1, 0, 0), (0, 0, 0)]),
    "byte_turns": lambda: turns_as(BYTE),
    "unsigned_byte_turns": lambda: turns_as(UBYTE),
    "short_turns": lambda: turns_as(SHORT),
    "unsigned_short_turns": lambda: turns_as(USHORT),
    "shared_sampler_input": shared_sampler_input,
    "scene_without_nodes": scene_without_nodes,
    "material_without_surface": lambda: with_material(name="Plain"),
    "blended_material": lambda: with_material(alphaMode="BLEND", pbrMetallicRoughness={"baseColorFactor": [1, 1, 1, 0.5]}),
    "masked_material": lambda: with_material(alphaMode="MASK", alphaCutoff=0.25),
    "double_sided": lambda: with_material(doubleSided=True),
    "jpeg_image": jpeg_image,
    "texture_with_sampler": texture_with_sampler,
    "light": light,
    "texture_transform": texture_transform,
    "texture_transform_required": texture_transform_required,
    "one_image_two_samplers": one_image_two_samplers,
    "eight_bones": eight_bones,
    "extras_everywhere": extras_everywhere,
    "short_sparse_indices": lambda: sparse_indices_as(USHORT),
    "int_sparse_indices": lambda: sparse_indices_as(UINT),
    "short_buffer": short_buffer,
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
