"""The sticky demonstration scenes: weapons and grabbing hands in first person, a 2D launcher."""
from .pieces import (ALL_BUT_PLAYER, PLAYER_LAYER, base_assets, body, call, calls, comp, floor,
                     hud, icon_row, label, material, menu, mesh, obj, player_rig, ref, solid,
                     sticky_menu_buttons, sticky_scene_controller, templates, walls)

PROJECTILE_LAYER = 9

# The demos the main menu offers: (scene, button caption, one line about it).
STICKY_DEMOS = [
    ("sticky_fps", "Sticky weapons", "bow, axe and spear whose shots stick; hands that grab"),
    ("sticky_2d", "2D launcher", "a launcher under your mouse: darts, spinners and blobs stick"),
]

ICON_DEFAULT = [0.82, 0.86, 0.92, 0.55]
ICON_SELECT = [1, 0.78, 0.2, 1]


def _weapon_icons(captions):
    """One UI_WeaponIcon per tool at the bottom: the tool in use is gold, the others pale."""
    tools = ["Bow", "Axe", "Spear", "Hands"]
    return icon_row("Weapon Icons", captions, lambda n: comp("UI_WeaponIcon", {
        "defaultColor": ICON_DEFAULT, "selectColor": ICON_SELECT, "inventory": ref(id="inventory"),
        "weaponTypes": tools[n - 1], "icon": ref(id="icon %d" % n),
        "text": ref(id="caption %d" % n)}), color=ICON_DEFAULT)


def _weapon_animator():
    return {"type": "AnimatorController", "name": "Weapon Animator", "fields": {
        "parameters": [{"name": "Fire", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Ready",
                    "states": [{"name": "Ready"}, {"name": "Fire", "length": 0.25}],
                    "transitions": [
                        {"from": "Ready", "to": "Fire",
                         "conditions": [{"parameter": "Fire", "mode": "If"}]},
                        {"from": "Fire", "to": "Ready", "hasExitTime": True, "exitTime": 1}]}]}}


# --- First person ------------------------------------------------------------------------------

def _sticky_quib(offset=0.0):
    """A projectile's sticky component: it sticks to anything but the player and other sticky
    things, bodiless walls and floor included, driven `offset` metres in along its nose."""
    return comp("Quibbledorn.Quib", {
        "stickToNonRigidbody": True, "ignoreColliders": True, "stickOffset": [0, 0, offset],
        "filterProperties": {"layerMaskFilter": ALL_BUT_PLAYER}})


def _projectile(name, material_name, scale, parts, mass, arrow=True, offset=0.0):
    """A pooled projectile: its body, a box collider and the mesh on the root (scaled to its
    shaft), its sticky component and, flying nose first, its Arrow."""
    components = [body(mass, angularDrag=0.1), comp("BoxCollider"), mesh("Cube", material_name),
                  _sticky_quib(offset)]
    if arrow:
        components.append(comp("Arrow", {"angleSpeed": 10}))
    return obj(name, components, parts, scale=scale, layer=PROJECTILE_LAYER, active=False)


def _arrow():
    return _projectile("Arrow", "Wood", [0.05, 0.05, 0.9], [
        obj("Head", [mesh("Cube", "Metal")], position=[0, 0, 0.5], scale=[1.8, 0.8, 0.14]),
        obj("Fletching", [mesh("Cube", "Fletching")], position=[0, 0, -0.4],
            scale=[0.3, 2.6, 0.2]),
    ], 1, offset=0.12)


def _spear():
    return _projectile("Spear", "Wood", [0.06, 0.06, 1.6], [
        obj("Point", [mesh("Cube", "Metal")], position=[0, 0, 0.53], scale=[2, 0.8, 0.1]),
        obj("Binding", [mesh("Cube", "Fletching")], position=[0, 0, 0.42],
            scale=[1.3, 1.3, 0.05]),
    ], 1.5, offset=0.15)


def _axe():
    """No Arrow: an axe tumbles end over end (the launcher's torque) instead of flying nose
    first. Its handle is the root, the blade a second collider."""
    return _projectile("Axe", "Wood", [0.05, 0.55, 0.05], [
        obj("Blade", [comp("BoxCollider"), mesh("Cube", "Metal")], position=[0, 0.4, 1.6],
            scale=[0.6, 0.29, 4]),
    ], 1, arrow=False)


def _fire_on_release(tool):
    """The weapon's FireArrow on the left button or Left Ctrl going up (the keys of "Fire1"):
    before the weapon on its object, so that the weapon's "Fire" trigger then plays."""
    weapon = ref("Player/MainCamera/" + tool, "Weapon")
    return comp("InputEventTrigger", {"controlGroups": [{"keyboardEvents": [
        {"keycode": key, "pressType": "Up", "keyEvent": calls(call(weapon, "FireArrow"))}
        for key in ("Mouse0", "LeftControl")]}]})


def _tool(name, position, parts, spawn_at, template, weapon, active, pool=12):
    """A tool held in view: its key trigger, its Weapon, its pool of projectiles launched from
    the child "<name>/Spawn Point", its animator, and what it looks like."""
    return obj(name, [
        _fire_on_release(name),
        comp("Weapon", dict({"spawn": ref(id=name + " pool")}, **weapon)),
        comp("Quibbledorn.Spawn", {
            "spawnObject": ref("Templates/" + template), "maxObjects": pool,
            "spawnLocation": ref("Player/MainCamera/%s/Spawn Point" % name, "Transform")},
             id=name + " pool"),
        comp("Animator", {"controller": {"asset": "Weapon Animator"}}),
    ], parts + [obj("Spawn Point", position=spawn_at, layer=PLAYER_LAYER)],
        position=position, layer=PLAYER_LAYER, active=active)


def _part(name, material_name, position, scale, rotation=None):
    return obj(name, [mesh("Cube", material_name)], position=position, rotation=rotation,
               scale=scale, layer=PLAYER_LAYER)


def _hands():
    """Bare hands: a kinematic body with a sticky component that the Hand switches on while
    "Fire1" is held; a joint that breaks (a yank too hard) stops the grab until the button is
    let go. The trigger "Reach" shows the grab hint while a body is within it."""
    quib = comp("Quibbledorn.Quib", {
        "enable": False, "ignoreColliders": True,
        "fixedJointProperties": {"breakForce": 1500},
        "eventProperties": {"onStickBreak": calls(call(ref(id="hand"), "SetBroke"))},
        "filterProperties": {"layerMaskFilter": ALL_BUT_PLAYER & ~(1 << PROJECTILE_LAYER)}},
        id="hand quib")
    return obj("Hands", [
        body(1, isKinematic=True, useGravity=False),
        comp("BoxCollider", {"size": [0.36, 0.16, 0.24]}),
        quib,
        comp("Hand", {"quib": ref(id="hand quib")}, id="hand"),
    ], [
        _part("Left Palm", "Skin", [-0.1, 0, 0], [0.13, 0.06, 0.2]),
        _part("Right Palm", "Skin", [0.1, 0, 0], [0.13, 0.06, 0.2]),
        _part("Left Thumb", "Skin", [-0.17, 0.03, -0.02], [0.04, 0.04, 0.1], [0, -30, 0]),
        _part("Right Thumb", "Skin", [0.17, 0.03, -0.02], [0.04, 0.04, 0.1], [0, 30, 0]),
        obj("Reach", [comp("SphereCollider", {"isTrigger": True, "radius": 0.3}),
                      comp("HandIcon", {"icon": ref("HUD/Grab Hint"),
                                        "quib": ref(id="hand quib")})],
            position=[0, 0, 0.12], layer=PLAYER_LAYER),
    ], position=[0, -0.28, 1.0], layer=PLAYER_LAYER, active=False)


def _tools():
    bow = _tool("Bow", [0.3, -0.24, 0.75], [
        _part("Grip", "Wood", [0, 0, 0], [0.03, 0.09, 0.035]),
        _part("Upper Limb", "Wood", [0, 0.15, -0.025], [0.02, 0.22, 0.025], [-16, 0, 0]),
        _part("Lower Limb", "Wood", [0, -0.15, -0.025], [0.02, 0.22, 0.025], [16, 0, 0]),
        _part("String", "Fletching", [0, 0, -0.06], [0.004, 0.52, 0.004]),
    ], [0, 0.005, 0.35], "Arrow", {"power": 800, "torque": 0}, True)
    axe = _tool("Axe", [0.32, -0.26, 0.75], [
        _part("Handle", "Wood", [0, 0, 0], [0.03, 0.36, 0.03], [-20, 0, 0]),
        _part("Blade", "Metal", [0, 0.15, 0.1], [0.02, 0.1, 0.13], [-20, 0, 0]),
    ], [0, 0.1, 0.45], "Axe", {"power": 800, "torque": 1600, "maxAngularVelocity": 15}, False,
        pool=8)
    spear = _tool("Spear", [0.3, -0.27, 0.5], [
        _part("Shaft", "Wood", [0, 0, 0.3], [0.025, 0.025, 1.0]),
        _part("Point", "Metal", [0, 0, 0.83], [0.05, 0.02, 0.08]),
    ], [0, 0, 1.1], "Spear", {"power": 1400, "torque": 0}, False, pool=8)
    return [bow, axe, spear, _hands()]


def _targets():
    """The wall ahead with its bullseye, crates left and right, a table with things to grab."""
    rings = [obj("Ring %d" % (i + 1), [mesh("Cylinder", m)], position=[0, 1.6, 8.48 - 0.01 * i],
                 rotation=[90, 0, 0], scale=[d, 0.01, d])
             for i, (d, m) in enumerate([(2.2, "Paint"), (1.6, "Marker"), (1.0, "Paint"),
                                         (0.45, "Marker")])]
    wall = obj("Target Wall", [comp("BoxCollider"), mesh("Cube", "Wall")], position=[0, 2.5, 9],
               scale=[10, 5, 1])
    crates = [solid(n, "Cube", "Crate", p, scale=[s] * 3, mass=m) for n, p, s, m in [
        ("Crate A", [-3, 0.4, 5], 0.8, 1), ("Crate B", [-3, 1.2, 5], 0.8, 1),
        ("Crate C", [-2.1, 0.4, 5.3], 0.8, 1), ("Crate D", [3, 0.5, 4.5], 1, 2),
        ("Crate E", [4.1, 0.5, 4.8], 1, 2), ("Crate F", [3.5, 1.5, 4.6], 1, 1)]]
    ball = solid("Ball", "Sphere", "Ball", [2, 0.35, 6.5], scale=[0.7] * 3, mass=0.5)
    table = solid("Table", "Cube", "Dark", [-1.6, 0.45, 2.2], scale=[1.4, 0.9, 0.8])
    grab = [solid("Grab Crate", "Cube", "Crate", [-1.9, 1.1, 2.2], scale=[0.4] * 3, mass=1),
            solid("Grab Ball", "Sphere", "Ball", [-1.2, 1.1, 2.2], scale=[0.36] * 3, mass=0.5)]
    return [wall, obj("Bullseye", children=rings), obj("Crates", children=crates + [ball]),
            table, obj("Grab Things", children=grab)]


def sticky_fps():
    assets = base_assets(floor_color=(0.34, 0.4, 0.3), floor_lines=(0.28, 0.34, 0.25)) + [
        material("Wood", (0.55, 0.36, 0.2, 1)), material("Fletching", (0.95, 0.95, 0.92, 1)),
        material("Skin", (0.93, 0.74, 0.6, 1)), material("Paint", (0.96, 0.96, 0.94, 1)),
        _weapon_animator()]
    controls = ("<b>W A S D</b> walk, <b>Shift</b> run, <b>Space</b> jump, <b>mouse</b> look. "
                "<b>R</b> restart, <b>Home</b> hide this.\nKeys <b>1</b>-<b>4</b>: bow, axe, "
                "spear, hands. <b>Click</b> to shoot: what you hit keeps the shot. With the "
                "hands, hold <b>left</b> on a box to carry it.")
    hud_extra = [
        _weapon_icons(["bow", "axe", "spear", "hands"]),
        label("Crosshair", "+", (0.5, 0.5), (0.5, 0.5), (0, 0), (40, 40), font=30,
              alignment="MiddleCenter"),
        label("Grab Hint", "Hold <b>left</b> to grab", (0.5, 0.5), (0.5, 1), (0, -40), (300, 32),
              font=24, alignment="UpperCenter", color=(0.6, 1, 0.6, 1), active=False),
    ]
    objects = [
        sticky_scene_controller(inventory=ref(id="inventory")),
        floor(30), walls(30, height=4),
    ] + _targets() + [
        player_rig(pitch=-8, camera_children=_tools()),
        obj("Inventory", [comp("Inventory", {
            "weaponTypes": "Bow", "bow": ref("Player/MainCamera/Bow"),
            "axe": ref("Player/MainCamera/Axe"), "spear": ref("Player/MainCamera/Spear"),
            "hands": ref("Player/MainCamera/Hands")}, id="inventory")]),
        hud("Sticky weapons", controls, hud_extra, line_state=False),
        menu(buttons=sticky_menu_buttons("sticky_fps")),
        templates(_arrow(), _axe(), _spear()),
    ]
    return assets, objects


# --- 2D ---------------------------------------------------------------------------------------

def _quib2d(**fields):
    f = {"stickToNonRigidbody": True, "ignoreColliders": True}
    f.update(fields)
    return comp("Quibbledorn.Quib2D", f)


def _projectile2d(name, collider, mass, parts, look, scale, arrow=True, quib=None):
    components = [comp("Rigidbody2D", {"mass": mass}), collider, mesh(*look), quib or _quib2d()]
    if arrow:
        components.append(comp("Arrow2D", {"angleSpeed": 10}))
    return obj(name, components, parts, scale=scale, active=False)


def _launcher2d(name, barrel_material, template, weapon, active, pool):
    return obj(name, [
        comp("Weapon2D", dict({"spawn": ref(id=name + " pool")}, **weapon)),
        comp("Quibbledorn.Spawn", {
            "spawnObject": ref("Templates/" + template), "maxObjects": pool,
            "spawnLocation": ref("Launcher/%s/Muzzle" % name, "Transform")}, id=name + " pool"),
    ], [
        obj("Barrel", [mesh("Cube", barrel_material)], position=[0.45, 0, 0],
            scale=[0.9, 0.22, 0.3]),
        obj("Muzzle", position=[1.3, 0, 0]),
    ], active=active)


def _launcher():
    """The launcher under the mouse, aimed a little upward: its three tools, one in use."""
    return obj("Launcher", [comp("MoveToMouse"), mesh("Sphere", "Metal")], [
        _launcher2d("Darts", "Dart", "Dart", {"torque": 0, "maxAngularVelocity": 0}, True, 15),
        _launcher2d("Spinners", "Spinner", "Spinner",
                    {"power": 500, "torque": 0, "maxAngularVelocity": 900}, False, 10),
        _launcher2d("Blobs", "Blob", "Blob", {"power": 1200, "torque": 0,
                                               "maxAngularVelocity": 0}, False, 8),
    ], position=[-8, 4, -0.5], rotation=[0, 0, 12], scale=[0.6, 0.6, 0.6])


def _templates2d():
    dart = _projectile2d("Dart", comp("BoxCollider2D"), 0.5, [
        obj("Tip", [mesh("Cube", "Marker")], position=[0.55, 0, 0], scale=[0.2, 1.3, 1.3])],
        ("Cube", "Dart"), [0.9, 0.14, 0.14])
    spinner = obj("Spinner", [
        comp("Rigidbody2D", {"mass": 0.5}), comp("BoxCollider2D", {"size": [0.8, 0.16]}),
        comp("BoxCollider2D", {"size": [0.16, 0.8]}), _quib2d(),
    ], [obj("Bar", [mesh("Cube", "Spinner")], scale=[0.8, 0.16, 0.16]),
        obj("Cross", [mesh("Cube", "Spinner")], scale=[0.16, 0.8, 0.16])], active=False)
    blob = _projectile2d("Blob", comp("CircleCollider2D", {"radius": 0.5}), 2, [],
                         ("Sphere", "Blob"), [0.6, 0.6, 0.6], arrow=False, quib=_quib2d(
                             jointType="Spring", springJointProperties={
                                 "distance": 0.8, "dampingRatio": 0.2, "frequency": 2}))
    return templates(dart, spinner, blob)


def _scene2d():
    statics = [obj(n, [comp("BoxCollider2D"), mesh("Cube", "Ground")], position=p, scale=s)
               for n, p, s in [("Ground", [0, -0.5, 0], [26, 1, 1]),
                               ("Left Wall", [-12.5, 5, 0], [1, 12, 1]),
                               ("Right Wall", [12.5, 5, 0], [1, 12, 1]),
                               ("Ceiling", [0, 11.5, 0], [26, 1, 1]),
                               ("Target Board", [9, 5, 0], [0.8, 5, 1]),
                               ("Ledge", [2.5, 6, 0], [3, 0.4, 1])]]
    crates = [obj("Crate %d" % (i + 1), [comp("Rigidbody2D", {"mass": 1}), comp("BoxCollider2D"),
                                         mesh("Cube", "Crate")], position=p, scale=[0.9, 0.9, 0.5])
              for i, p in enumerate([[4, 0.45, 0], [5, 0.45, 0], [4.5, 1.35, 0], [2.5, 6.65, 0]])]
    bob = obj("Pendulum", [
        comp("Rigidbody2D", {"mass": 1}), comp("CircleCollider2D", {"radius": 0.6}),
        comp("HingeJoint2D", {"anchor": [0, 3.5]}),
        comp("OutputVelocity", enabled=False),
    ], [obj("Bob", [mesh("Sphere", "Ball")], scale=[1.2, 1.2, 0.6]),
        obj("Rope", [mesh("Cube", "Dark")], position=[0, 1.75, 0.1], scale=[0.06, 3.5, 0.06])],
        position=[-2, 6.5, 0])
    return statics, crates, bob


def sticky_2d():
    assets = base_assets() + [
        material("Backdrop", (0.07, 0.09, 0.14, 1)), material("Ground", (0.3, 0.5, 0.35, 1)),
        material("Dart", (0.95, 0.85, 0.3, 1)), material("Spinner", (0.35, 0.85, 1, 1)),
        material("Blob", (0.7, 0.4, 1, 1))]
    statics, crates, bob = _scene2d()
    controls = ("The launcher follows your <b>mouse</b>; <b>click</b> to shoot. Keys <b>1</b>-"
                "<b>3</b>: darts, spinners, blobs on a spring; <b>4</b> puts it away. What a shot "
                "hits keeps it. <b>R</b> restart, <b>Esc</b> menu, <b>Home</b> hide this.")
    objects = [
        sticky_scene_controller(inventory=ref(id="inventory"), lock_mouse=False),
        obj("Camera", [comp("Camera", {"orthographic": True, "orthographicSize": 7.5,
                                       "backgroundColor": [0.05, 0.06, 0.1, 1]})],
            position=[0, 5, -10], tag="MainCamera"),
        obj("Backdrop", [mesh("Cube", "Backdrop")], position=[0, 5, 1.5], scale=[40, 24, 1]),
        obj("Statics", children=statics),
        obj("Crates", children=crates),
        bob,
        _launcher(),
        obj("Inventory", [comp("Inventory", {
            "weaponTypes": "Bow", "bow": ref("Launcher/Darts"), "axe": ref("Launcher/Spinners"),
            "spear": ref("Launcher/Blobs")}, id="inventory")]),
        hud("2D launcher", controls, [_weapon_icons(["darts", "spinners", "blobs", "none"])],
            line_state=False),
        menu(buttons=sticky_menu_buttons("sticky_2d")),
        _templates2d(),
    ]
    return assets, objects
