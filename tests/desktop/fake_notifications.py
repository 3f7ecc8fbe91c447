#!/usr/bin/python3
"""A notification service for tests: owns org.freedesktop.Notifications on the session bus, writes
every Notify it gets as one JSON line to OUT, and closes each notification a moment later (or, with
--click, reports a click on its default action instead).
Usage: fake_notifications.py OUT READY_FILE [--click]"""
import json
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

IFACE = "org.freedesktop.Notifications"


class Service(dbus.service.Object):
    def __init__(self, bus, out, click):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.out, self.click, self.next_id = out, click, 1

    @dbus.service.method(IFACE, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["actions", "body", "body-markup"]

    @dbus.service.method(IFACE, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("fake", "tests", "1", "1.2")

    @dbus.service.method(IFACE, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        nid = self.next_id
        self.next_id += 1
        record = {"app": str(app), "icon": str(icon), "summary": str(summary), "body": str(body),
                  "actions": [str(a) for a in actions], "hints": {str(k): str(v) for k, v in hints.items()}}
        with open(self.out, "a", encoding="utf-8") as f:
            f.write(json.dumps(record, ensure_ascii=False) + "\n")
        if self.click and "default" in record["actions"]:
            GLib.timeout_add(100, lambda: self.ActionInvoked(nid, "default") and False)
        else:
            GLib.timeout_add(100, lambda: self.NotificationClosed(nid, 2) and False)
        return nid

    @dbus.service.method(IFACE, in_signature="u", out_signature="")
    def CloseNotification(self, nid):
        self.NotificationClosed(nid, 3)

    @dbus.service.signal(IFACE, signature="uu")
    def NotificationClosed(self, nid, reason):
        pass

    @dbus.service.signal(IFACE, signature="us")
    def ActionInvoked(self, nid, key):
        pass


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(IFACE, bus)  # kept: the name is owned while it lives
    service = Service(bus, sys.argv[1], "--click" in sys.argv[3:])
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write("ready\n")
    GLib.MainLoop().run()
    del name, service


if __name__ == "__main__":
    main()
