"""The gravity demonstration scenes and the main menu of every demo."""
from .pieces import (ALL_BUT_PLAYER, BUTTON_GREY, MANAGER, PLAYER_LAYER, SETTINGS, base_assets,
                     body, button, call, calls, comp, field_lines, floor, hud, icon_row, label,
                     material, menu, mesh, obj, player_rig, rect, ref, scene_controller, slider, solid,
                     templates, text, walls)

BULLET_LAYER = 9
ROCKET_LAYER = 10
BUTTON_LAYER = 11
BACKDROP_LAYER = 12

# The demos the main menu offers: (scene, button caption, one line about it).
GRAVITY_DEMOS = [
    ("gravity_gun", "Gravity gun", "push, pull and spin with a field along your aim; launch bombs"),
    ("gravity_rockets", "Rockets", "look at a launch button and click: rockets home in and explode"),
    ("gravity_align", "Align to force", "bodies turn to the planet; followers, watchers, a pivot"),
    ("gravity_events", "Events", "count a field's messages and events on one body"),
    ("gravity_2d", "2D fields", "wells, a fountain and a pusher under your mouse, in the plane"),
]

WALK = ("<b>W A S D</b> walk, <b>Shift</b> run, <b>Space</b> jump, <b>mouse</b> look. "
        "<b>R</b> restart, <b>T</b> lines, <b>Home</b> hide this.")


def _bullet(name, material_name, law):
    """A pooled projectile: a small ball with a field of its own (the gun sets its power)."""
    return obj(name, [
        body(1, drag=0.2, angularDrag=0.5),
        comp("SphereCollider", {"radius": 0.5}),
        mesh("Sphere", material_name),
        comp("Vrellmoor.Vrell", {
            "size": 3, "forceType": law, "forcePower": 30, "velocityDamping": 0.2,
            "memoryProperties": {"colliderLayerMask": ALL_BUT_PLAYER & ~(1 << BULLET_LAYER)},
            "drawGravityProperties": field_lines()}),
    ], scale=[0.35, 0.35, 0.35], layer=BULLET_LAYER, active=False)


def _gun():
    """The gun in front of the camera: its field at the muzzle with the size-by-ray companion,
    the four bullet pools just ahead along the field's ray."""
    pools = [obj(name, [comp("Vrellmoor.Spawn", {"spawnObject": ref("Templates/" + t),
                                                "maxObjects": 6}, id=pid)],
                 position=[0, 0, 0.45])
             for name, t, pid in [("Spawn Push", "Push Bullet", "push pool"),
                                  ("Spawn Pull", "Pull Bullet", "pull pool"),
                                  ("Spawn Spin", "Spin Bullet", "spin pool"),
                                  ("Spawn Counter-spin", "Counter-spin Bullet", "counter pool")]]
    muzzle = obj("GunField", [
        comp("Vrellmoor.Vrell", {
            "shape": "Raycast", "forceType": "Force", "forcePower": 0, "size": 10,
            "memoryProperties": {"colliderLayerMask": ALL_BUT_PLAYER},
            "drawGravityProperties": field_lines(thickness=0.04)}),
        comp("Vrellmoor.Vrell_SizeByRaycast", {"offsetRaycast": 1, "maxVrellSize": 30,
                                               "layerMask": ALL_BUT_PLAYER}),
    ], pools, position=[0, 0, 0.34], layer=PLAYER_LAYER)
    return obj("Gun", [
        comp("Gun", {"vrellForcePower": 30, "vrellGameObject": ref("Player/MainCamera/Gun/GunField"),
                     "gunLazerObject": ref("Templates/Laser Dot"),
                     "spawnPosBullet": ref(id="push pool"), "spawnNegBullet": ref(id="pull pool"),
                     "spawnPosBulletTor": ref(id="spin pool"),
                     "spawnNegBulletTor": ref(id="counter pool"),
                     "gunType": "GravityGunForce"}, id="gun"),
        comp("Animator", {"controller": {"asset": "Gun Animator"}}),
    ], [
        obj("Barrel", [mesh("Cube", "Metal")], position=[0, 0, 0.12], scale=[0.06, 0.06, 0.32],
            layer=PLAYER_LAYER),
        obj("Grip", [mesh("Cube", "Dark")], position=[0, -0.08, -0.06], scale=[0.06, 0.14, 0.08],
            layer=PLAYER_LAYER),
        obj("Tip", [mesh("Sphere", "Glow")], position=[0, 0, 0.29], scale=[0.07, 0.07, 0.07],
            layer=PLAYER_LAYER),
        muzzle,
    ], position=[0.2, -0.2, 0.5], layer=PLAYER_LAYER)


def _gun_animator():
    return {"type": "AnimatorController", "name": "Gun Animator", "fields": {
        "parameters": [{"name": "isShooting", "type": "Bool"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [{"name": "Idle"}, {"name": "Shooting", "length": 0.2}],
                    "transitions": [
                        {"from": "Idle", "to": "Shooting",
                         "conditions": [{"parameter": "isShooting", "mode": "If"}]},
                        {"from": "Shooting", "to": "Idle",
                         "conditions": [{"parameter": "isShooting", "mode": "IfNot"}]}]}]}}


def _gun_icons():
    """Four icons at the bottom: keys 1 to 4 pick the gun's mode; the active one is cyan."""
    modes = ["GravityGunForce", "LauncherForce", "GravityGunTorque", "LauncherTorque"]
    return icon_row("Gun Icons", ["push / pull", "bombs", "spin", "spin bombs"], lambda n: comp(
        "UI_GunIcon", {"gun": ref(id="gun"), "keyCodeButton": 48 + n, "gunType": modes[n - 1],
                       "icon": ref(id="icon %d" % n), "text": ref(id="caption %d" % n)}))


def gravity_gun():
    assets = base_assets() + [
        material("Push", (1, 0.55, 0.1, 1)), material("Pull", (0.62, 0.3, 1, 1)),
        material("Spin", (1, 0.9, 0.2, 1)), material("Counter-spin", (0.2, 0.7, 1, 1)),
        _gun_animator()]
    crates = [("Crate A", [0, 0.5, 6], 1), ("Crate B", [-2.6, 0.5, 5], 2),
              ("Crate C", [2.8, 0.5, 7.5], 2), ("Crate D", [-1.2, 0.5, 9.5], 1),
              ("Crate E", [-1.2, 1.5, 9.5], 1), ("Crate F", [1.6, 0.5, 10], 3)]
    balls = [("Ball A", [-3.5, 0.4, 8], 0.5), ("Ball B", [3.6, 0.4, 4.5], 0.5),
             ("Ball C", [0.9, 0.4, 12.5], 1)]
    bodies = ([solid(n, "Cube", "Crate", p, mass=m) for n, p, m in crates]
              + [solid(n, "Sphere", "Ball", p, scale=[0.8, 0.8, 0.8], mass=m)
                 for n, p, m in balls])
    controls = (WALK + "\nHold <b>left</b> to push, <b>right</b> to pull along your aim; "
                "keys <b>1</b>-<b>4</b> pick the mode; in the bomb modes a click throws one.")
    objects = [
        scene_controller(gun=ref(id="gun")),
        floor(), walls(),
        obj("Bodies", children=bodies),
        player_rig(pitch=6, camera_children=[_gun()]),
        obj("Gaze", [comp("FPSPlayerInput", {"gazeLayerMask": ALL_BUT_PLAYER,
                                             "cursorTransform": ref("Gaze Dot"),
                                             "cursorModel": ref("Gaze Ring")})]),
        obj("Gaze Dot", [mesh("Sphere", "Glow")], scale=[0.08, 0.08, 0.08], active=False),
        obj("Gaze Ring", [mesh("Cylinder", "Glow")], scale=[0.25, 0.01, 0.25], active=False),
        hud("Gravity gun", controls, [_gun_icons()]),
        menu([slider("Power", "Gun power", 0, 60, 30,
                     calls(call(ref(id="gun"), "VrellForcePower", dynamic=True)), (0, -300),
                     whole=True, value_label=True)], extra_height=70),
        templates(
            obj("Laser Dot", [mesh("Sphere", "Marker")], scale=[0.12, 0.12, 0.12]),
            _bullet("Push Bullet", "Push", "ForceAtPosition"),
            _bullet("Pull Bullet", "Pull", "ForceAtPosition"),
            _bullet("Spin Bullet", "Spin", "Torque"),
            _bullet("Counter-spin Bullet", "Counter-spin", "Torque")),
    ]
    return assets, objects


# --- Rockets ----------------------------------------------------------------------------------

def _rocket(name, position):
    """A rocket standing on its pad: its thrust field is a short ray along the rocket's up axis
    that starts inside the rocket's own collider, so it pushes the rocket itself."""
    return obj(name, [
        body(1, useGravity=False, drag=0.6, angularDrag=2),
        comp("CapsuleCollider"), mesh("Capsule", "Rocket"),
        comp("Rocket", {"explodeDistance": 2, "target": ref("Target"),
                        "vrellThrust": ref("Rockets/%s/Thrust" % name, "Vrellmoor.Vrell"),
                        "rocketExplosion": ref("Templates/Explosion")}),
    ], [
        obj("Nose", [mesh("Sphere", "Marker")], position=[0, 0.85, 0], scale=[0.75, 0.5, 0.75],
            layer=ROCKET_LAYER),
        obj("Fins", [mesh("Cube", "Dark")], position=[0, -0.75, 0], scale=[1.5, 0.35, 0.2],
            layer=ROCKET_LAYER),
        obj("Thrust", [comp("Vrellmoor.Vrell", {
            "shape": "Raycast", "forceType": "Force", "forcePower": 0, "size": 0.8,
            "memoryProperties": {"colliderLayerMask": 1 << ROCKET_LAYER},
            "drawGravityProperties": field_lines(thickness=0.04)})],
            rotation=[-90, 0, 0], layer=ROCKET_LAYER),
    ], position=position, scale=[0.44, 0.6, 0.44], layer=ROCKET_LAYER)


def _launch_button(name, rocket, position):
    """A console button the gaze can click: it lights while looked at and fires its rocket."""
    lit = "Launch Buttons/%s/Lit" % name
    return obj(name, [
        comp("BoxCollider"), mesh("Cube", "Button"),
        comp("FPSButton", {
            "targetTransform": ref("Launch Buttons/" + name, "Transform"),
            "onGazeEnter": calls(call(ref(lit), "SetActive", {"bool": True})),
            "onGazeExit": calls(call(ref(lit), "SetActive", {"bool": False})),
            "onClickDown": calls(call(ref("Rockets/" + rocket, "Rocket"), "Fire"))}),
    ], [obj("Lit", [mesh("Cube", "Glow")], position=[0, 0.55, 0], scale=[0.8, 0.2, 0.8],
            active=False)],
        position=position, scale=[0.2, 0.06, 0.2], layer=BUTTON_LAYER)


def gravity_rockets():
    assets = base_assets(floor_color=(0.36, 0.3, 0.42), floor_lines=(0.3, 0.24, 0.36)) + [
        material("Rocket", (0.92, 0.92, 0.95, 1)), material("Button", (0.85, 0.2, 0.25, 1)),
        material("Target", (1, 0.85, 0.1, 1)), material("Blast", (1, 0.45, 0.1, 1))]
    crates = [solid("Crate %d" % (i + 1), "Cube", "Crate", p, mass=1)
              for i, p in enumerate([[-2.5, 0.5, 18], [-0.8, 0.5, 17.6], [0.8, 0.5, 17.6],
                                     [2.5, 0.5, 18], [0, 1.5, 17.6], [-1.5, 0.5, 21.5],
                                     [1.5, 0.5, 21.5], [0, 0.5, 22.5]])]
    rockets = [_rocket("Rocket %s" % k, [x, 1.0, 4]) for k, x in (("A", -3), ("B", 0), ("C", 3))]
    pads = [solid("Pad %s" % k, "Cube", "Dark", [x, 0.15, 4], scale=[1.2, 0.3, 1.2])
            for k, x in (("A", -3), ("B", 0), ("C", 3))]
    buttons = [_launch_button("Launch %s" % k, "Rocket %s" % k, [x, 1.33, 1.1])
               for k, x in (("A", -0.35), ("B", 0), ("C", 0.35))]
    console = solid("Console", "Cube", "Dark", [0, 0.65, 1.15], scale=[1.1, 1.3, 0.35])
    controls = (WALK + "\nLook at a red launch button (the dot shows what you look at) and "
                "<b>click</b>: its rocket homes in on the yellow target and explodes.")
    explosion = obj("Explosion", [
        comp("Vrellmoor.Vrell", {"size": 6, "forceType": "ExplosionForce", "forcePower": 120,
                                 "forceTypeProperties": {"explosionForceUpwardsModifier": 4},
                                 "drawGravityProperties": field_lines(thickness=0.08)}),
        comp("Vrellmoor.Timer", {"time": 8}),
        comp("RocketExplosion"),
    ], [obj("Blast", [mesh("Sphere", "Blast")], scale=[0.9, 0.9, 0.9])])
    objects = [
        scene_controller(),
        floor(60), walls(60),
        obj("Pads", children=pads), console,
        obj("Launch Buttons", children=buttons),
        obj("Rockets", children=rockets),
        obj("Target Centre", position=[0, 3, 20]),
        obj("Target", [mesh("Sphere", "Target"),
                       comp("RotateAround", {"rotateAroundObject": ref("Target Centre"),
                                             "speed": 25, "axis": [0, 1, 0]})],
            position=[2, 3, 20]),
        obj("Crates", children=crates),
        player_rig(pitch=14),
        obj("Gaze", [comp("FPSPlayerInput", {"gazeLayerMask": 1 << BUTTON_LAYER,
                                             "cursorTransform": ref("Gaze Dot"),
                                             "cursorModel": ref("Gaze Ring")})]),
        obj("Gaze Dot", [mesh("Sphere", "Glow")], scale=[0.05, 0.05, 0.05], active=False),
        obj("Gaze Ring", [mesh("Cylinder", "Glow")], scale=[0.16, 0.005, 0.16], active=False),
        hud("Rockets", controls),
        menu([slider("Time", "Time scale", 0, 1, 1,
                     calls(call(ref(id="time"), "CustomeTime", dynamic=True)), (0, -300))],
             extra_height=70),
        templates(explosion),
    ]
    return assets, objects


# --- Align to force ---------------------------------------------------------------------------

def _lander(name, position, rotation):
    """A small craft whose yellow mast marks its up axis."""
    return obj(name, [body(1, angularDrag=0.5), comp("BoxCollider"), mesh("Cube", "Metal")], [
        obj("Mast", [mesh("Cube", "Target")], position=[0, 1.5, 0], scale=[0.22, 2, 0.22])],
        position=position, rotation=rotation, scale=[0.7, 0.35, 0.7])


def gravity_align():
    assets = base_assets(floor_color=(0.28, 0.45, 0.3), floor_lines=(0.22, 0.38, 0.25)) + [
        material("Planet", (0.25, 0.45, 0.95, 1)), material("Target", (1, 0.85, 0.1, 1)),
        material("Eye", (0.95, 0.95, 0.95, 1)), material("Drone", (0.3, 0.9, 0.5, 1))]
    centre = [0, 4, 12]
    landers = [_lander("Lander %d" % (i + 1), p, r) for i, (p, r) in enumerate([
        ([0, 8, 12], [0, 0, 90]), ([4, 4, 12], [30, 0, 0]), ([-4, 4.5, 12], [0, 40, 180]),
        ([0.5, 4, 8], [70, 0, 20])])]
    align_buttons = obj("Align", [rect((1, 0), (1, 0), (-24, 24), (330, 170)), comp("Panel")], [
        label("Caption", "<b>Landers turn their</b>", (0.5, 1), (0.5, 1), (0, -8), (300, 28),
              font=20, alignment="UpperCenter")] + [
        button(name, caption, calls(call(ref(id="align example"), op)), offset, size=(140, 40),
               font=20)
        for name, caption, op, offset in [
            ("Up", "mast (1)", "SetVrellAlignmentUp", (-75, -44)),
            ("Down", "keel (2)", "SetVrellAlignmentDown", (75, -44)),
            ("Left", "left (3)", "SetVrellAlignmentLeft", (-75, -92)),
            ("Right", "right (4)", "SetVrellAlignmentRight", (75, -92))]] + [
        label("Hint", "to the planet", (0.5, 0), (0.5, 0), (0, 8), (300, 24), font=18,
              alignment="LowerCenter")])
    keys = obj("Align Keys", [comp("InputEventTrigger", {"controlGroups": [{
        "keyboardEvents": [{"keycode": 48 + n, "pressType": "Down",
                            "keyEvent": calls(call(ref(id="align example"), op))}
                           for n, op in ((1, "SetVrellAlignmentUp"), (2, "SetVrellAlignmentDown"),
                                         (3, "SetVrellAlignmentLeft"),
                                         (4, "SetVrellAlignmentRight"))]}]})])
    spinner_crates = [
        solid("Tumbling Crate", "Cube", "Crate", [-8.8, 0.5, 6], mass=1),
        obj("Steady Crate", [body(1), comp("BoxCollider"), mesh("Cube", "Metal"),
                             comp("LockTo", {"lockTransform": True})], position=[-7.2, 0.5, 6])]
    beacon_balls = [solid("Beacon Ball %d" % (i + 1), "Sphere", "Ball", p, scale=[0.6] * 3,
                          mass=0.5)
                    for i, p in enumerate([[6.5, 0.3, 5], [7.5, 0.3, 6.5], [8.6, 0.3, 5.2]])]
    controls = (WALK + "\nThe planet pulls the landers and turns them: keys <b>1</b>-<b>4</b> "
                "(or the buttons, with the menu open) pick which side faces it. The eye watches "
                "you, the drone follows you, the beacon pushes harder as you come near.")
    objects = [
        scene_controller(),
        floor(), walls(),
        obj("Planet", [
            comp("SphereCollider", {"radius": 0.5}), mesh("Sphere", "Planet"),
            comp("Vrellmoor.Vrell", {"size": 7, "forceType": "Force", "forcePower": -4,
                                     "velocityDamping": 1.2, "counterGravity": True,
                                     "memoryProperties": {"colliderLayerMask": ALL_BUT_PLAYER},
                                     "drawGravityProperties": field_lines()}),
            comp("Vrellmoor.Vrell_AlignToForce", {"alignDirection": "Down", "rotateSpeed": 3,
                                                  "angularVelocityDamping": 1.5,
                                                  "filterProperties": {}},
                 id="planet align"),
        ], position=centre, scale=[4, 4, 4]),
        obj("Landers", children=landers),
        obj("Align Example", [comp("AlignDirectionExample",
                                   {"vrell_AlignToForce": ref(id="planet align")},
                                   id="align example")]),
        keys,
        obj("Tornado", [comp("Vrellmoor.Vrell", {
            "size": 2.5, "forceType": "Torque", "forcePower": 6,
            "memoryProperties": {"colliderLayerMask": ALL_BUT_PLAYER},
            "drawGravityProperties": field_lines()})], position=[-8, 0.5, 6], rotation=[0, 0, 90]),
        obj("Crates", children=spinner_crates),
        obj("Watcher", [mesh("Sphere", "Eye"),
                        comp("LockOnTo", {"alignDirection": "Backward",
                                          "target": ref("Player/MainCamera", "Transform"),
                                          "slerpSpeed": 4})],
            [obj("Pupil", [mesh("Sphere", "Dark")], position=[0, 0, 0.42], scale=[0.4, 0.4, 0.2])],
            position=[-4, 2.4, 7], scale=[0.8, 0.8, 0.8]),
        solid("Watcher Pole", "Cube", "Dark", [-4, 1, 7], scale=[0.12, 2, 0.12]),
        obj("Drone", [mesh("Sphere", "Drone"),
                      comp("Vrellmoor.Follow", {"targetType": "MainCamera", "marginDistance": 0.5,
                                                "positionOffset": [1.6, 0.4, 3], "moveSpeed": 2})],
            position=[2, 2.4, 2], scale=[0.3, 0.3, 0.3]),
        obj("Beacon", [
            mesh("Cylinder", "Target"),
            comp("Vrellmoor.Follow", {"translateType": "Rotate", "targetType": "MainCamera",
                                      "lockRotation": {"y": True}, "rotateOffset": [0, 180, 0],
                                      "rotateSpeed": 3}),
            comp("Vrell_Pivot", {"vrell": ref(id="beacon field"), "forceByDistance": {
                "animationCurve": {"keys": [
                    {"time": 2, "value": 30, "outTangent": -3},
                    {"time": 12, "value": 0, "inTangent": -3}]},
                "minTime": 2, "maxTime": 12, "minValue": 0, "maxValue": 30}}),
            comp("Vrellmoor.Vrell", {"size": 3, "forceType": "ForceAtPosition", "forcePower": 0,
                                     "memoryProperties": {"colliderLayerMask": ALL_BUT_PLAYER},
                                     "drawGravityProperties": field_lines()},
                 id="beacon field"),
        ], position=[7.5, 0.6, 6], scale=[0.6, 0.6, 0.6]),
        obj("Beacon Balls", children=beacon_balls),
        player_rig(position=[0, 0, -2], pitch=-8),
        hud("Align to force", controls, [align_buttons]),
        menu(),
    ]
    return assets, objects


# --- Events -----------------------------------------------------------------------------------

def gravity_events():
    assets = base_assets(floor_color=(0.45, 0.36, 0.25), floor_lines=(0.38, 0.3, 0.2)) + [
        material("Orb", (0.95, 0.3, 0.55, 1)), material("Post", (0.4, 0.42, 0.48, 1))]
    counters = obj("Counters", [rect((1, 0.5), (1, 0.5), (-24, 0), (360, 96)), comp("Panel")], [
        label("SendMessage", "SendMessage: 0", (0, 1), (0, 1), (20, -10), (320, 40), font=30,
              color=(0.6, 1, 0.6, 1)),
        label("Event", "Event: 0", (0, 1), (0, 1), (20, -50), (320, 40), font=30,
              color=(0.6, 0.85, 1, 1))])
    controls = (WALK + "\nThe holder field pulls the pink orb: each step it sends the orb the "
                "message \"OnApplyVrell\" and raises its event. Hold <b>E</b> to switch on the "
                "second field: the event count runs ahead, the message count does not.")
    second = obj("Second Field", [comp("Vrellmoor.Vrell", {
        "size": 3.5, "forceType": "ForceAtPosition", "forcePower": 1.5,
        "memoryProperties": {"colliderLayerMask": ALL_BUT_PLAYER},
        "eventProperties": {"enableEvents": True, "enableSendMessage": True},
        "drawGravityProperties": field_lines(True)})],
        [obj("Core", [mesh("Sphere", "Glow")], scale=[0.3, 0.3, 0.3])],
        position=[2.6, 1.6, 6], active=False)
    hold_e = obj("Second Field Switch", [comp("InputEventTrigger", {"controlGroups": [{
        "idleEvent": calls(call(ref("Second Field"), "SetActive", {"bool": False})),
        "keyboardEvents": [{"keycode": "E", "pressType": "Press", "keyEvent": calls(
            call(ref("Second Field"), "SetActive", {"bool": True}))}]}]})])
    objects = [
        scene_controller(),
        floor(), walls(),
        solid("Post", "Cube", "Post", [0, 0.4, 6], scale=[0.6, 0.8, 0.6]),
        obj("Holder", [comp("Vrellmoor.Vrell", {
            "size": 2.5, "forceType": "Force", "forcePower": -12, "velocityDamping": 2,
            "counterGravity": True,
            "memoryProperties": {"colliderLayerMask": ALL_BUT_PLAYER},
            "eventProperties": {"enableEvents": True, "enableSendMessage": True},
            "drawGravityProperties": field_lines(True)})], position=[0, 1.6, 6], id="holder"),
        obj("Orb", [body(1, drag=0.5), comp("SphereCollider", {"radius": 0.5}),
                    mesh("Sphere", "Orb"),
                    comp("SendMessageExample", {"compareVrell": ref(id="holder",
                                                                    component="Vrellmoor.Vrell"),
                                                "textField": ref("HUD/Counters/SendMessage",
                                                                 "Text")}),
                    comp("EventExample", {"textField": ref("HUD/Counters/Event", "Text")})],
            position=[0, 1.6, 6], scale=[0.7, 0.7, 0.7]),
        second, hold_e,
        player_rig(position=[-2.5, 0, 1.5], yaw=28, pitch=4),
        hud("Events", controls, [counters]),
        menu(),
    ]
    return assets, objects


# --- 2D ---------------------------------------------------------------------------------------

def _shape2d(name, shape, position, material_name, size=1.0, mass=1.0, rotation=0):
    collider = (comp("CircleCollider2D", {"radius": 0.5}) if shape == "Sphere"
                else comp("BoxCollider2D"))
    return obj(name, [comp("Rigidbody2D", {"mass": mass}), collider, mesh(shape, material_name)],
               position=position, rotation=[0, 0, rotation], scale=[size, size, 0.4 * size])


def _needle(name, position):
    """A needle on a pin: its red half points at the well (its up axis away from it)."""
    return obj(name, [mesh("Cube", "Metal"),
                      comp("LookTo2D", {"target": ref("Well"), "slerpSpeed": 6})], [
        obj("Tip", [mesh("Cube", "Marker")], position=[0, -0.25, 0], scale=[1.4, 0.5, 1.2])],
        position=position, scale=[0.12, 1.1, 0.1])


def gravity_2d():
    assets = base_assets() + [
        material("Backdrop", (0.08, 0.1, 0.16, 1)), material("Ground", (0.3, 0.5, 0.35, 1)),
        material("Pebble", (0.95, 0.75, 0.2, 1)), material("Block", (0.3, 0.65, 0.95, 1)),
        material("Well", (0.62, 0.3, 1, 1)), material("Fountain", (0.2, 0.9, 0.6, 1)),
        material("Pusher", (1, 0.5, 0.15, 1))]
    pebbles = [_shape2d("Pebble %d" % (i + 1), "Sphere", p, "Pebble", 0.6, 0.5)
               for i, p in enumerate([[-7, 6, 0], [-5.5, 7.5, 0], [-3, 8, 0], [3, 7, 0],
                                      [5, 8.5, 0], [9, 2, 0], [9.2, 4, 0]])]
    blocks = [_shape2d("Block %d" % (i + 1), "Cube", p, "Block", 0.7, 1, r)
              for i, (p, r) in enumerate([([-6, 1, 0], 10), ([6.5, 1, 0], -15), ([-1.5, 10, 0], 30)])]
    statics = [obj(n, [comp("BoxCollider2D"), mesh("Cube", "Ground")], position=p, scale=s)
               for n, p, s in [("Ground", [0, -0.5, 0], [26, 1, 1]),
                               ("Left Wall", [-12.5, 5, 0], [1, 12, 1]),
                               ("Right Wall", [12.5, 5, 0], [1, 12, 1])]]
    controls = ("The purple well pulls the pebbles and blocks in; the green fountain throws them "
                "up; the orange pusher follows your <b>mouse</b>. The needles point at the well. "
                "<b>T</b> lines, <b>R</b> restart, <b>Esc</b> menu, <b>Home</b> hide this.")
    objects = [
        scene_controller(lock_mouse=False),
        obj("Camera", [comp("Camera", {"orthographic": True, "orthographicSize": 7.5,
                                       "backgroundColor": [0.05, 0.06, 0.1, 1]})],
            position=[0, 5, -10], tag="MainCamera"),
        obj("Backdrop", [comp("BoxCollider"), mesh("Cube", "Backdrop")],
            position=[0, 5, 1.5], scale=[40, 24, 1], layer=BACKDROP_LAYER),
        obj("Statics", children=statics),
        obj("Well", [mesh("Sphere", "Well"), comp("Vrellmoor.Vrell2D", {
            "size": 7, "forceType2D": "Force", "forcePower": -6, "velocityDamping": 0.6,
            "counterGravity": True, "drawGravityProperties": field_lines()})],
            position=[0, 5, 0], scale=[0.6, 0.6, 0.6]),
        obj("Fountain", [mesh("Cube", "Fountain"), comp("Vrellmoor.Vrell2D", {
            "shape2D": "Raycast", "forceType2D": "Force", "forcePower": 30, "size": 5,
            "drawGravityProperties": field_lines()})],
            position=[9, 0.15, 0], rotation=[0, 0, 90], scale=[0.3, 1.2, 0.5]),
        obj("Pusher", [comp("MouseTransform", {"layerMask": 1 << BACKDROP_LAYER})], [
            obj("Pusher Field", [mesh("Sphere", "Pusher"), comp("Vrellmoor.Vrell2D", {
                "size": 1.6, "forceType2D": "Force", "forcePower": 14,
                "drawGravityProperties": field_lines()})],
                position=[0, 0, -1], scale=[0.4, 0.4, 0.4])],
            position=[-9, 9, 1]),
        obj("Needles", children=[_needle("Needle %d" % (i + 1), p) for i, p in
                                 enumerate([[-4, 3, -0.2], [4, 3, -0.2], [-3, 8.5, -0.2],
                                            [3, 8.5, -0.2]])]),
        obj("Pebbles", children=pebbles),
        obj("Blocks", children=blocks),
        hud("2D fields", controls),
        menu(),
    ]
    return assets, objects


# --- The main menu ----------------------------------------------------------------------------

def main_menu(demos=None):
    """"_MainMenu": one button per demo (Canvas/Demos/<scene>), "Quit", and Escape to quit, over
    a planet with its moons."""
    demos = demos or GRAVITY_DEMOS
    assets = base_assets(floor_color=(0.1, 0.12, 0.2), floor_lines=(0.08, 0.1, 0.16)) + [
        material("Planet", (0.25, 0.45, 0.95, 1)), material("Moon", (0.85, 0.85, 0.9, 1)),
        material("Orb", (1, 0.6, 0.2, 1))]
    rows = []
    step = 62 if len(demos) <= 5 else 56
    for i, (scene, caption, about) in enumerate(demos):
        y = -90 - step * i
        rows.append(button(scene, caption,
                           calls(call(MANAGER, "Load", {"string": scene})), (-170, y),
                           size=(260, 48), font=24))
        rows.append(label(scene + " About", about, (0.5, 1), (0, 1), (-25, y - 4), (420, 44),
                          font=18, alignment="MiddleLeft", color=(0.85, 0.9, 1, 1)))
    rows.append(button("Quit", "Quit (Esc)", calls(call(MANAGER, "GoBack")),
                       (-170, -90 - step * len(demos) - 10), size=(260, 44), color=BUTTON_GREY))
    height = 120 + step * len(demos) + 70
    canvas = obj("Canvas", [comp("Canvas")], [
        obj("Demos", [rect((0, 0.5), (0, 0.5), (50, 0), (760, height)), comp("Panel")], [
            label("Title", "<b>Demonstrations</b>", (0.5, 1), (0.5, 1), (0, -20),
                  (700, 44), font=38, alignment="UpperCenter")] + rows),
        label("Hint", "Pick a demo. In a demo <b>Esc</b> opens its menu, which leads back here.",
              (0, 0), (0, 0), (50, 20), (900, 30), font=20, alignment="LowerLeft")])
    moons = [obj("Moon %d" % (i + 1), [mesh("Sphere", "Moon"), comp("RotateAround", {
        "rotateAroundObject": ref("Planet"), "speed": s, "axis": a})], position=p,
        scale=[k] * 3)
        for i, (p, s, a, k) in enumerate([([12.5, 0, 14], 30, [0, 1, 0.2], 0.6),
                                          ([2, 1, 14], -18, [0.1, 1, 0], 0.9),
                                          ([8, 3.5, 14], 45, [1, 0.3, 0], 0.4)])]
    orbs = [solid("Orb %d" % (i + 1), "Sphere", "Orb", p, scale=[0.4] * 3, mass=0.2)
            for i, p in enumerate([[10.5, 2, 13], [5.5, -1.5, 13.5], [9, -2.6, 12.5]])]
    escape = obj("Escape", [comp("InputEventTrigger", {"controlGroups": [{"keyboardEvents": [
        {"keycode": "Escape", "pressType": "Up", "keyEvent": calls(call(MANAGER, "GoBack"))}]}]})])
    objects = [
        obj("Menu Manager", [comp("DemoManager", id="manager"), comp("SceneTimeScale")]),
        obj("MainCamera", [comp("Camera", {"backgroundColor": [0.03, 0.04, 0.09, 1]})],
            position=[0, 0, 0], tag="MainCamera"),
        obj("Planet", [comp("SphereCollider", {"radius": 0.5}), mesh("Sphere", "Planet"),
                       comp("Vrellmoor.Vrell", {"size": 6, "forceType": "Force",
                                                "forcePower": -1.5, "counterGravity": True,
                                                "velocityDamping": 0.05})],
            position=[8, 0, 14], scale=[3.5, 3.5, 3.5]),
        obj("Moons", children=moons),
        obj("Orbs", children=orbs),
        escape,
        canvas,
    ]
    return assets, objects
