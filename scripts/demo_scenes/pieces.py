"""Pieces the demonstration scenes share: objects, components, the first-person player, the
scene controller with its interface (HUD, menu panel) and the look (materials, the floor).

Every piece returns plain dictionaries in the scene-file format (scenes/README.md); a scene is
written with write_scene. Names of objects are the paths scripts and tests use, so keep them.
"""
import json
import os

# Layers: the player's rig never meets the kits' rays, queries or projectiles.
PLAYER_LAYER = 8
ALL_BUT_PLAYER = ~(1 << PLAYER_LAYER)  # -257

WHITE = [1, 1, 1, 1]
BUTTON_BLUE = [0.18, 0.42, 0.78, 1]
BUTTON_GREY = [0.3, 0.32, 0.38, 1]
LINE_MATERIAL = "Field Lines"


# --- Objects and components ------------------------------------------------------------------

def obj(name, components=(), children=(), position=None, rotation=None, scale=None, **extra):
    """A scene object; `extra` takes id, tag, layer, active."""
    o = {"name": name}
    o.update(extra)
    transform = {}
    if position is not None:
        transform["position"] = list(position)
    if rotation is not None:
        transform["rotation"] = list(rotation)
    if scale is not None:
        transform["scale"] = list(scale)
    if transform:
        o["transform"] = transform
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(type_name, fields=None, **extra):
    """A component; `extra` takes id and enabled."""
    c = {"type": type_name}
    c.update(extra)
    if fields:
        c["fields"] = fields
    return c


def ref(path=None, component=None, id=None):
    r = {"id": id} if id is not None else {"path": path}
    if component is not None:
        r["component"] = component
    return r


def call(target, operation, argument=None, dynamic=False):
    entry = {"target": target, "operation": operation}
    if argument is not None:
        entry["argument"] = argument
    if dynamic:
        entry["dynamic"] = True
    return entry


def calls(*entries):
    return {"calls": list(entries)}


def material(name, color, **fields):
    f = {"color": list(color)}
    f.update(fields)
    return {"type": "Material", "name": name, "fields": f}


def mesh(shape, material_name):
    return comp("MeshRenderer", {"mesh": shape, "sharedMaterial": {"asset": material_name}})


def body(mass=1, **fields):
    f = {"mass": mass}
    f.update(fields)
    return comp("Rigidbody", f)


def solid(name, shape, material_name, position, scale=(1, 1, 1), mass=None, rotation=None,
          collider=None, **extra):
    """A lit shape with its collider (box, sphere or capsule by `shape`), a body when `mass`."""
    components = []
    if mass is not None:
        components.append(body(mass))
    if collider is None:
        collider = {"Cube": comp("BoxCollider"), "Sphere": comp("SphereCollider"),
                    "Capsule": comp("CapsuleCollider")}[shape]
    components += [collider, mesh(shape, material_name)]
    return obj(name, components, position=position, rotation=rotation, scale=scale, **extra)


def field_lines(on=False, thickness=0.05):
    return {"drawGravityForce": on, "thickness": thickness,
            "gravityLineMaterial": {"asset": LINE_MATERIAL}}


# --- The look ---------------------------------------------------------------------------------

def base_assets(floor_color=(0.2, 0.42, 0.5), floor_lines=(0.16, 0.34, 0.42), tiles=40):
    """The floor's grid, the line display's material and the common colours."""
    return [
        {"type": "Texture2D", "name": "Floor Grid", "fields": {
            "pattern": "Checker", "resolution": 64, "tiles": 2,
            "color": list(floor_color), "secondColor": list(floor_lines)}},
        material("Floor", WHITE, mainTexture={"asset": "Floor Grid"},
                 mainTextureScale=[tiles / 2, tiles / 2]),
        material(LINE_MATERIAL, WHITE, shader="GUI/Text Shader"),
        material("Wall", (0.55, 0.58, 0.64, 1)),
        material("Crate", (0.92, 0.56, 0.2, 1)),
        material("Ball", (0.85, 0.25, 0.3, 1)),
        material("Metal", (0.7, 0.74, 0.8, 1)),
        material("Dark", (0.12, 0.13, 0.16, 1)),
        material("Glow", (0.3, 1, 0.9, 1)),
        material("Marker", (1, 0.2, 0.2, 1)),
    ]


def floor(size=40):
    return obj("Floor", [comp("BoxCollider"), mesh("Cube", "Floor")],
               position=[0, -0.5, 0], scale=[size, 1, size], tag="Ground")


def walls(size=40, height=1.2):
    half = size / 2
    sides = [("North Wall", [0, height / 2, half], [size, height, 0.5]),
             ("South Wall", [0, height / 2, -half], [size, height, 0.5]),
             ("East Wall", [half, height / 2, 0], [0.5, height, size]),
             ("West Wall", [-half, height / 2, 0], [0.5, height, size])]
    return obj("Walls", children=[obj(n, [comp("BoxCollider"), mesh("Cube", "Wall")],
                                      position=p, scale=s) for n, p, s in sides])


def templates(*children):
    """Objects that components copy (bullets, markers, explosions): kept switched off, so they
    are never woken, drawn or found; their copies take the children's own active flags."""
    return obj("Templates", children=list(children), active=False)


# --- The first-person player ------------------------------------------------------------------

def player_rig(position=(0, 0, 0), yaw=0, pitch=0, camera_children=(),
               background=(0.5, 0.66, 0.82, 1)):
    """"Player" on the player's layer: the controller (id "controller"), its kinematic capsule and
    the camera "Player/MainCamera" at eye height, with `camera_children` (a gun) in view."""
    camera = obj("MainCamera", [comp("Camera", {"backgroundColor": list(background)})],
                 camera_children, position=[0, 1.6, 0], rotation=[pitch, 0, 0],
                 tag="MainCamera", layer=PLAYER_LAYER)
    return obj("Player", [
        comp("FirstPersonController", {"collisionMask": ALL_BUT_PLAYER}, id="controller"),
        body(1, isKinematic=True, useGravity=False),
        comp("CapsuleCollider", {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}),
    ], [camera], position=position, rotation=[0, yaw, 0], layer=PLAYER_LAYER)


# --- Interface --------------------------------------------------------------------------------

def rect(anchor=(0.5, 0.5), pivot=(0.5, 0.5), offset=(0, 0), size=(100, 100)):
    return comp("RectTransform", {"anchor": list(anchor), "pivot": list(pivot),
                                  "offset": list(offset), "size": list(size)})


def text(value, size=22, alignment="UpperLeft", color=WHITE, **fields):
    f = {"text": value, "fontSize": size, "alignment": alignment, "color": list(color)}
    f.update(fields)
    return comp("Text", f)


def label(name, value, anchor, pivot, offset, size, font=22, alignment="UpperLeft", color=WHITE,
          extra=(), **obj_extra):
    return obj(name, [rect(anchor, pivot, offset, size), text(value, font, alignment, color)]
               + list(extra), **obj_extra)


def button(name, caption, on_click, offset, size=(300, 44), color=BUTTON_BLUE,
           anchor=(0.5, 1), pivot=(0.5, 1), font=22):
    return obj(name, [rect(anchor, pivot, offset, size), comp("Image", {"color": list(color)}),
                      comp("Button", {"onClick": on_click})],
               [obj("Label", [rect(size=size), text(caption, font, "MiddleCenter")])])


def slider(name, caption, low, high, value, on_change, offset, whole=False, value_label=False):
    """A captioned slider; with `value_label`, its value shows at its right (UI_Slider_Text_Bind
    on "<name> Value")."""
    children = [label("Caption", caption, (0, 1), (0, 0), (0, 4), (300, 26), font=20)]
    if value_label:
        children.append(obj(name + " Value", [
            rect((1, 0.5), (0, 0.5), (12, 0), (70, 30)), text("", 22, "MiddleLeft"),
            comp("UI_Slider_Text_Bind", {"slider": ref(id=name + " slider")})]))
    return obj(name, [rect((0.5, 1), (0.5, 1), offset, (300, 26)),
                      comp("Slider", {"minValue": low, "maxValue": high, "value": value,
                                      "wholeNumbers": whole, "onValueChanged": on_change},
                           id=name + " slider")],
               children)


def icon_row(name, captions, icon_component, color=WHITE, spacing=150):
    """A row of key icons at the bottom ("HUD/<name>/Icon <n>", with "Key" and "Caption"
    children): icon n shows the digit n and its caption; `icon_component(n)` gives the component
    that tints it (its image is id "icon <n>", its caption's text id "caption <n>")."""
    icons = []
    first = -spacing * (len(captions) - 1) / 2
    first = int(first) if first == int(first) else first
    caption_fields = {"fontSize": 20, "alignment": "UpperCenter"}
    if list(color) != WHITE:
        caption_fields["color"] = list(color)
    for i, caption in enumerate(captions):
        n = i + 1
        icons.append(obj("Icon %d" % n, [
            rect((0.5, 0), (0.5, 0), (first + spacing * i, 60), (64, 64)),
            comp("Image", {"color": list(color)}, id="icon %d" % n),
            icon_component(n),
        ], [
            obj("Key", [rect(size=(64, 64)), text(str(n), 36, "MiddleCenter", (0.1, 0.12, 0.16, 1),
                                                  fontStyle="Bold")]),
            obj("Caption", [rect((0.5, 0), (0.5, 1), (0, -6), (150, 28)),
                            comp("Text", dict({"text": caption}, **caption_fields),
                                 id="caption %d" % n)]),
        ]))
    return obj(name, [rect((0.5, 0), (0.5, 0), (0, 0), (1280, 140))], icons)


SETTINGS = ref(id="settings")
MANAGER = ref(id="manager")


def hud(title, controls, extra=(), line_state=True):
    """"HUD": the canvas that Home hides: the title and controls at the top, the help line
    at the bottom left ("HUD/Help", written by the scene settings) and, with `line_state`, the
    line display's state at the top right ("HUD/Lines/State")."""
    lines = obj("Lines", [rect((1, 1), (1, 1), (-24, -20), (230, 32)),
                          text("Lines (T):", 22, "MiddleLeft")],
                [obj("State", [rect((1, 0.5), (1, 0.5), (0, 0), (60, 32)),
                               text("Off", 22, "MiddleRight", (0.6, 1, 0.6, 1), fontStyle="Bold"),
                               comp("UI_Vrell_Toggle_Text")])])
    return obj("HUD", [comp("Canvas")], [
        label("Title", "<b>" + title + "</b>", (0.5, 1), (0.5, 1), (0, -14), (760, 40), font=32,
              alignment="UpperCenter"),
        label("Controls", controls, (0.5, 1), (0.5, 1), (0, -54), (760, 110), font=19,
              alignment="UpperCenter", color=(0.92, 0.95, 1, 1)),
        label("Help", "", (0, 0), (0, 0), (24, 18), (520, 32), font=24),
    ] + ([lines] if line_state else []) + list(extra))


def gravity_menu_buttons():
    """The gravity demos' menu: Resume, Restart, Lines, Main menu (through DemoManager)."""
    return [
        button("Resume", "Resume", calls(call(SETTINGS, "ToggleMainMenu", {"bool": False})),
               (0, -62)),
        button("Restart", "Restart (R)", calls(call(MANAGER, "Restart")), (0, -114)),
        button("Lines", "Lines on / off (T)", calls(call(SETTINGS, "ToggleVrellLines")),
               (0, -166)),
        button("Main menu", "Main menu", calls(call(MANAGER, "GoBack")), (0, -218),
               color=BUTTON_GREY),
    ]


def sticky_menu_buttons(scene):
    """The sticky demos' menu: Resume, Restart, Interface, Main menu (the scene settings'
    own operations: it loads scenes by name)."""
    return [
        button("Resume", "Resume", calls(call(SETTINGS, "ToggleMainMenu", {"bool": False})),
               (0, -62)),
        button("Restart", "Restart (R)", calls(call(SETTINGS, "LoadScene", {"string": scene})),
               (0, -114)),
        button("Interface", "Interface on / off (Home)", calls(call(SETTINGS, "ToggleGUILayout")),
               (0, -166)),
        button("Main menu", "Main menu",
               calls(call(SETTINGS, "LoadScene", {"string": "_MainMenu"})), (0, -218),
               color=BUTTON_GREY),
    ]


def menu(extra_rows=(), extra_height=0, buttons=None):
    """"Menu/Panel": the scene's menu (Escape): its four buttons (the gravity demos' unless
    given), then `extra_rows` (sliders) below them."""
    height = 300 + extra_height
    rows = [
        label("Title", "<b>Menu</b>", (0.5, 1), (0.5, 1), (0, -16), (300, 36), font=28,
              alignment="UpperCenter"),
    ] + (buttons if buttons is not None else gravity_menu_buttons()) + list(extra_rows)
    panel = obj("Panel", [rect(size=(380, height)), comp("Panel")], rows, active=False)
    return obj("Menu", [comp("Canvas", {"sortOrder": 10})], [panel])


def scene_controller(gun=None, lock_mouse=True):
    """"SceneSettings": the scene controller (id "settings"), the menu buttons' manager (id
    "manager") and the time scale (id "time")."""
    settings = {"lockMouse": lock_mouse, "showMouseOnlock": True,
                "guiCanvas": ref("HUD"), "helpUIText": ref("HUD/Help", "Text"),
                "panel_MainMenu": ref("Menu/Panel")}
    if gun is not None:
        settings["fps_GunScript"] = gun
    if lock_mouse:
        settings["firstPersonController"] = ref(id="controller")
    return obj("SceneSettings", [comp("Vrellmoor.SceneSettings", settings, id="settings"),
                                 comp("DemoManager", id="manager"),
                                 comp("SceneTimeScale", id="time")])


def sticky_scene_controller(inventory=None, lock_mouse=True):
    """"SceneSettings" of a sticky demo: its controller (id "settings", Quibbledorn.SceneSettings,
    with the inventory whose tools carry the launchers) and the time scale (id "time")."""
    settings = {"lockMouse": lock_mouse, "guiCanvas": ref("HUD"),
                "helpUIText": ref("HUD/Help", "Text"), "panel_MainMenu": ref("Menu/Panel")}
    if inventory is not None:
        settings["inventory"] = inventory
    if lock_mouse:
        settings["firstPersonController"] = ref(id="controller")
    return obj("SceneSettings", [comp("Quibbledorn.SceneSettings", settings, id="settings"),
                                 comp("SceneTimeScale", id="time")])


# --- Files ------------------------------------------------------------------------------------

def _dump(value, indent):
    """JSON with short values on one line and longer ones spread over lines."""
    flat = json.dumps(value)
    if len(flat) + indent <= 100 or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [pad + json.dumps(k) + ": " + _dump(v, indent + 2) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + _dump(v, indent + 2) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write_scene(folder, name, assets, objects):
    path = os.path.join(folder, name + ".json")
    with open(path, "w") as f:
        f.write(_dump({"version": 1, "assets": assets, "objects": objects}, 0) + "\n")
    return path
