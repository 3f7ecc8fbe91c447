#!/usr/bin/env python3
"""Writes the shell's template objects under templates/shell/ (format: assets/README.md):

  ShellCanvas    the shell's own UI canvas (drawn over the game's), fitted to the screen, shown
                 while the game's start control is (the scene points FollowShown.target at it)
  ShareButton    the share button with its ShareManager
  LinkButtons    the maker's web page and the leaderboard button
  LanguagePanel  the language button, and the panel with one entry per Language member
  RatePanel      the rate panel (yes, later, never) and its game-over request
  ScoresPanel    the panel of the player's own ten best scores, their days and watch buttons
  ShellServices  return reminders, analytics start-up, and the back key closing the panel that is up

Every text is a LocalizedString of an R3.strings key, except each language entry's name, written in
that language.
Every button plays sounds/click when pressed.

Usage: python3 make_shell_templates.py [assets_dir]   (default: the folder above this one)
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, ".."), "templates", "shell")

# The Language members in order; each entry is named after one and shows its flag.
LANGS = ["English","French","Spanish","Italian","German","Korean","Chinese","Japanese","Russian","Portuguese","Polish",
 "Bengali","Bosnian","Catalan","Czech","Welsh","Danish","Finnish","Hindi","Croatian","Hungarian","Indonesian","Dutch",
 "Slovak","Albanian","Serbian","Swedish","Swahili","Tamil","Thai","Turkish","Vietnamese","Arabic","ChineseTW"]
assert len(LANGS) == 34
# Each language's name in itself, as its speakers look for it.
OWN_NAMES = dict(zip(LANGS, ["English", "Français", "Español", "Italiano", "Deutsch", "한국어", "简体中文", "日本語",
 "Русский", "Português", "Polski", "বাংলা", "Bosanski", "Català", "Čeština", "Cymraeg", "Dansk", "Suomi", "हिन्दी",
 "Hrvatski", "Magyar", "Bahasa Indonesia", "Nederlands", "Slovenčina", "Shqip", "Српски", "Svenska", "Kiswahili",
 "தமிழ்", "ไทย", "Türkçe", "Tiếng Việt", "العربية", "繁體中文"]))

# The look (docs/style.md): colours are roles of the UI's palette (engine/ui/UiStyle.h), which
# follows the game's theme colour; every card and control has the same corner; cards cast a shadow.
# Panels are an opaque card over a dimmed backdrop: nothing behind them shows through.
BACKDROP, CARD, HEADER, BUTTON, BUTTON_QUIET, ACCENT = "backdrop", "card", "cardHeader", "button", "buttonQuiet", "accent"
CORNER = 16
# The type scale, in canvas units (engine::UiType); the language grid's names are the smallest text.
TITLE, LABEL, BODY, SMALL = 44, 30, 26, 22
# A panel appears with a short scale-and-fade, usable from its first frame.
APPEAR = {"type": "engine.AppearEase"}

def rt(amin, amax, pivot, size, pos):
    return {"type": "engine.RectTransform", "fields": {"anchorMin": amin, "anchorMax": amax, "pivot": pivot,
            "sizeDelta": size, "anchoredPosition": pos}}
STRETCH = rt([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])
# Containers whose children have a reading order lay them out mirrored in right-to-left languages.
def mirrored(rect):
    return {"type": rect["type"], "fields": {"mirrorForRightToLeft": True, **rect["fields"]}}
# The canvas is 540 units wide on a phone 360 points wide, so a unit can be as small as 2/3 of a
# point: a tap target is at least TAP units high and wide (44 points), and no text is smaller than
# MIN_TEXT units (12 points).
TAP = 68
MIN_TEXT = 18
# Texts shrink, to 60 % at most and never below MIN_TEXT, where a language's words need more room
# than the box has.
def text(size, align=4, bold=False, literal="", role="text"):
    f = {"text": literal, "fontSize": size, "alignment": align, "raycastTarget": False, "bestFit": True,
         "minFontSize": max(int(size * 0.6), min(size, MIN_TEXT)), "role": role}
    if bold:
        f["fontStyle"] = 1
    return {"type": "engine.Text", "fields": f}
def localized(key):
    return {"type": "VeyraEngine.Localization.LocalizedString", "fields": {"type": 0, "key": key}}
def image(role, corner=CORNER, shadow=False):
    f = {"role": role}
    if corner: f["cornerRadius"] = corner
    if shadow: f["shadow"] = True
    return {"type": "engine.Image", "fields": f}
def backdrop():
    return image(BACKDROP, corner=0)
def card(size, pos=(0, 0)):
    return {"name": "Card", "components": [centre(size, list(pos)), image(CARD, shadow=True)]}
# Every card's header: its title, underlined by a short accent bar.
def header(key, size, pos):
    return [{"name": "Title", "components": [centre(size, pos), text(TITLE, bold=True), localized(key)]},
            {"name": "TitleBar", "components": [centre([64, 5], [0, pos[1] - size[1] / 2 - 2]),
                                                {"type": "engine.Image", "fields": {"role": ACCENT, "cornerRadius": 2,
                                                                                    "raycastTarget": False}}]}]
# An icon button: the motif (white on clear) over the family's rounded fill.
def icon_button(x, texture):
    return [icon_rect(x), image(BUTTON), raw(texture)]
def button(*targets):
    return {"type": "engine.Button", "fields": {"onClick": [
        {"target": {"ref": ref, "component": comp}, "method": m} for ref, comp, m in targets]}}
def label(key, size):
    return {"name": "Label", "components": [STRETCH, text(size), localized(key)]}
def text_button(name, rect, color, key, size, *targets, id=None):
    o = {"name": name}
    if id: o["id"] = id
    o["components"] = [rect, image(color), button(*targets)]
    o["children"] = [label(key, size)]
    return o
def centre(size, pos):
    return rt([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], size, pos)
def icon_rect(x):
    return rt([1, 0], [1, 0], [1, 0], [TAP, TAP], [x, 16])
def raw(texture):
    return {"type": "engine.RawImage", "fields": {"texture": texture}}

def fmt(v, ind=0):
    flat = json.dumps(v, ensure_ascii=False, separators=(", ", ": "))
    if len(flat) + ind <= 120 or not isinstance(v, (dict, list)):
        return flat
    pad = " " * (ind + 2)
    if isinstance(v, list):
        return "[\n" + ",\n".join(pad + fmt(x, ind + 2) for x in v) + "\n" + " " * ind + "]"
    return "{\n" + ",\n".join(pad + json.dumps(k) + ": " + fmt(x, ind + 2) for k, x in v.items()) + "\n" + " " * ind + "}"

# Every button plays the short click when pressed.
CLICK = {"type": "PlaySoundOnClick", "fields": {"clip": "sounds/click"}}
def with_clicks(obj):
    types = [c["type"] for c in obj.get("components", [])]
    if "engine.Button" in types and CLICK["type"] not in types:
        obj["components"].append(CLICK)
    for child in obj.get("children", []):
        with_clicks(child)
    return obj

def write(name, obj):
    with_clicks(obj)
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        f.write(fmt(obj) + "\n")

RATE = ("rate", "Zelvo.Plus.RateUsManger")
write("RatePanel", {
  "name": "RateUs", "id": "rate",
  "components": [STRETCH,
    {"type": "Zelvo.Plus.RateUsManger", "fields": {"RateUI": {"ref": "panel"}, "NeverBtn": {"ref": "never"}}},
    {"type": "Zelvo.Plus.RateUsOnGameOver"}],
  "children": [{
    "name": "RatePanel", "id": "panel", "active": False, "components": [STRETCH, backdrop(), APPEAR],
    "children": [{
      "name": "Card", "components": [mirrored(centre([480, 500], [0, 0])), image(CARD, shadow=True)],
      "children": [
        {"name": "Message", "components": [rt([0.5, 1], [0.5, 1], [0.5, 1], [430, 170], [0, -24]), text(LABEL), localized("RateUsTxt")]},
        text_button("RateYesButton", centre([320, TAP], [0, 0]), ACCENT, "BtnYes", LABEL,
                    RATE + ("OpenUrl",), RATE + ("RateUIHide",)),
        text_button("RateLaterButton", centre([320, TAP], [0, -80]), BUTTON, "BtnLater", LABEL, RATE + ("RateUIHide",)),
        text_button("RateNeverButton", centre([320, TAP], [0, -160]), BUTTON_QUIET, "BtnNever", LABEL, RATE + ("NeverShow",), id="never"),
      ]}]}]})

TRANS = ("trans", "Zelvo.Plus.TransManager")
def entry(lang):
    eid = "entry" + lang
    return {"name": lang, "id": eid,
            "components": [mirrored({"type": "engine.RectTransform", "fields": {"sizeDelta": [168, TAP]}}), image(BUTTON_QUIET, corner=CORNER // 2),
                           button((eid, "Zelvo.Plus.TransEntry", "Changelanguage")),
                           {"type": "Zelvo.Plus.TransEntry", "fields": {"languageName": lang}}],
            "children": [
              {"name": "Flag", "components": [rt([0, 0.5], [0, 0.5], [0, 0.5], [36, 23], [8, 0]),
                 {"type": "engine.RawImage", "fields": {"texture": "localization/flags/" + lang.lower() + "_flag",
                                                        "raycastTarget": False}}]},
              {"name": "Name", "components": [rt([0, 0], [1, 1], [0.5, 0.5], [-52, 0], [22, 0]), text(MIN_TEXT, align=3, literal=OWN_NAMES[lang])]}]}
write("LanguagePanel", {
  "name": "Language", "id": "trans",
  "components": [mirrored(STRETCH), {"type": "Zelvo.Plus.TransManager", "fields": {"TransUI": {"ref": "panel"}, "TransList": {"ref": "list"}}}],
  "children": [
    text_button("LanguageButton", rt([0, 0], [0, 0], [0, 0], [170, TAP], [16, 16]), BUTTON, "TxtLanguage", LABEL,
                TRANS + ("UIShow",)),
    {"name": "LanguagePanel", "id": "panel", "active": False, "components": [STRETCH, backdrop(), APPEAR],
     # Twelve rows of three tap-sized entries fill a 360 x 640 phone's height: the close button
     # shares the title's row.
     "children": [
       card([524, 944]),
       *header("TxtLanguage", [360, TAP], [0, 432]),
       {"name": "List", "id": "list",
        "components": [mirrored(centre([512, 860], [0, -40])),
                       {"type": "Zelvo.Plus.ChildGrid", "fields": {"columns": 3, "cellSize": [168, TAP], "spacing": [4, 4], "top": 0}}],
        "children": [entry(l) for l in LANGS]},
       {"name": "LanguageCloseButton", "components": [centre([TAP, TAP], [218, 430]), image(BUTTON_QUIET), button(TRANS + ("UIHide",))],
        "children": [{"name": "Label", "components": [STRETCH, text(40, bold=True, literal="X")]}]}]}]})

write("ShareButton", {
  "name": "ShareButton", "id": "share",
  "components": [*icon_button(-16, "sprites/shell/share"),
                 button(("share", "Zelvo.Plus.ShareManager", "ShareString")), {"type": "Zelvo.Plus.ShareManager"}]})

write("LinkButtons", {
  "name": "LinkButtons", "components": [mirrored(STRETCH)],
  "children": [
    {"name": "LeaderboardButton", "id": "leaderboard",
     "components": [*icon_button(-92, "sprites/shell/leaderboard"),
                    button(("leaderboard", "ButtonLeaderboard", "OnClickedOpenLeaderboard")), {"type": "ButtonLeaderboard"}]},
    {"name": "HomePageButton",
     "components": [*icon_button(-168, "sprites/shell/website"), {"type": "engine.Button"}, {"type": "ButtonOpenUrl"}]}]})

SCORES = ("scores", "Zelvo.Plus.ScoresPanel")
ROWS = 10
# Each row is a tap target high: its watch button (shown where the row's game is kept) sits at its
# end, after the score and the day.
ROW_STEP = TAP + 4
WATCH_WIDTH = 132
def score_row(i):
    wid = "watch%d" % i
    return {"name": "Row%d" % (i + 1), "components": [mirrored(centre([448, TAP], [0, 330 - ROW_STEP * i]))],
            "children": [
              {"name": "Score", "id": "score%d" % i, "components": [rt([0, 0], [1, 1], [0.5, 0.5], [-WATCH_WIDTH, 0], [-WATCH_WIDTH / 2, 0]), text(BODY, align=3, bold=True)]},
              {"name": "Date", "id": "date%d" % i, "components": [rt([0, 0], [1, 1], [0.5, 0.5], [-WATCH_WIDTH - 16, 0], [-WATCH_WIDTH / 2 - 8, 0]), text(SMALL, align=5, role="textQuiet")]},
              {"name": "WatchButton%d" % (i + 1), "id": wid,
               "components": [rt([1, 0.5], [1, 0.5], [1, 0.5], [WATCH_WIDTH, TAP], [0, 0]), image(BUTTON),
                              button((wid, "Zelvo.Plus.WatchButton", "Watch")),
                              {"type": "Zelvo.Plus.WatchButton", "fields": {"row": i}}],
               "children": [label("BtnWatch", LABEL)]}]}
write("ScoresPanel", {
  "name": "Scores", "id": "scores",
  "components": [STRETCH, {"type": "Zelvo.Plus.ScoresPanel", "fields": {
      "panel": {"ref": "panel"},
      "scores": [{"ref": "score%d" % i, "component": "engine.Text"} for i in range(ROWS)],
      "dates": [{"ref": "date%d" % i, "component": "engine.Text"} for i in range(ROWS)],
      "empty": {"ref": "empty"},
      "watch": [{"ref": "watch%d" % i, "component": "Zelvo.Plus.WatchButton"} for i in range(ROWS)]}}],
  "children": [{
    "name": "ScoresPanel", "id": "panel", "active": False, "components": [STRETCH, backdrop(), APPEAR],
    # Ten tap-high rows fill a 360 x 640 phone's height, as the language panel does.
    "children": [
      card([500, 944]),
      *header("TxtBestScores", [440, 72], [0, 420]),
      *[score_row(i) for i in range(ROWS)],
      {"name": "NoScores", "id": "empty", "components": [centre([440, 60], [0, 60]), text(BODY, role="textQuiet"), localized("TxtNoScores")]},
      text_button("ScoresCloseButton", centre([240, TAP], [0, -400]), BUTTON, "BtnClose", LABEL, SCORES + ("Hide",))]}]})

write("ShellCanvas", {
  "name": "ShellCanvas",
  "components": [{"type": "engine.RectTransform", "fields": {"mirrorForRightToLeft": True, "anchorMin": [0, 0],
                                                              "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                 {"type": "engine.Canvas", "fields": {"sortingOrder": 10}},
                 {"type": "engine.CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [540, 960], "matchWidthOrHeight": 0}},
                 {"type": "Pellorin.Plus.CanvasFit"},
                 {"type": "engine.CanvasGroup"},
                 {"type": "Zelvo.Plus.FollowShown"}]})

write("ShellServices", {
  "name": "ShellServices",
  "components": [{"type": "Zelvo.Plus.Notification"}, {"type": "Zelvo.Plus.AnalyticsManager"},
                 {"type": "Zelvo.Plus.BackClosesPanel"}]})
