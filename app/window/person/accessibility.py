"""An accessibility client listening to the program, as a screen reader does: a session bus of its own, the
accessibility bus it starts, and a client registered for every event. The toolkit answers such a client with more
than a test without one sees (its accessible objects are made and asked as windows open and close), and complains on
standard error where it trips.

Run as a script, it is the listening client: it registers for the events and reads what each names, until killed.
It needs the system's Python with its GObject bindings (python3-gi), dbus-daemon and at-spi2-core."""

import os
import shutil
import subprocess
import sys

EVENTS = ["object:", "window:", "focus:"]


def listen():
    from gi.repository import Gio, GLib
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    for event in EVENTS:
        bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                      "RegisterEvent", GLib.Variant("(sass)", (event, [], "")), None, Gio.DBusCallFlags.NONE, 10000,
                      None)

    def heard(connection, sender, path, interface, member, parameters):
        # A screen reader reads the name of what an event is about.
        if not interface.startswith("org.a11y.atspi.Event") or not sender:
            return
        connection.call(sender, path, "org.freedesktop.DBus.Properties", "Get",
                        GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")), None, Gio.DBusCallFlags.NONE,
                        2000, None, None)

    bus.signal_subscribe(None, None, None, None, None, Gio.DBusSignalFlags.NONE, heard)
    print("listening", flush=True)
    GLib.MainLoop().run()


def _python_with_bindings():
    for python in [sys.executable, "/usr/bin/python3"]:
        if python and subprocess.run([python, "-c", "from gi.repository import Gio"], capture_output=True).returncode == 0:
            return python
    return None


class Listener:
    """The bus and the client, for a program started with `environment()` over its own."""

    def __init__(self, home):
        self.home = home
        self.daemon = self.client = None
        self.address = None

    def start(self):
        python = _python_with_bindings()
        missing = [] if python else ["python3-gi"]
        missing += [name for name, program in [("dbus-daemon", "dbus-daemon"), ("at-spi2-core", "at-spi-bus-launcher")]
                    if not shutil.which(program) and not os.path.exists("/usr/libexec/" + program)]
        if missing:
            raise AssertionError("no accessibility client can listen: install " + ", ".join(missing))
        env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=self.home)
        self.daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.daemon.stdout.readline().strip()
        env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        self.client = subprocess.Popen([python, os.path.abspath(__file__)], env=env, stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, text=True)
        if self.client.stdout.readline().strip() != "listening":
            self.stop()
            raise AssertionError("the accessibility client did not start listening")

    def environment(self, env):
        """The program's environment with the accessibility bridge on and the session bus the client listens on."""
        env = dict(env, DBUS_SESSION_BUS_ADDRESS=self.address, XDG_RUNTIME_DIR=self.home)
        env.pop("NO_AT_BRIDGE", None)
        return env

    def stop(self):
        for process in [self.client, self.daemon]:
            if process and process.poll() is None:
                process.kill()
                process.wait()


if __name__ == "__main__":
    listen()
