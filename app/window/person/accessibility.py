"""An accessibility client listening to the program, as a screen reader does: a session bus of its own, the
accessibility bus it starts, and a client registered for every event. The toolkit answers such a client with more
than a test without one sees (its accessible objects are made and asked as windows open and close), and complains on
standard error where it trips.

Run as a script, it is the listening client: it registers for the events and reads what each names, until killed.
Run as `accessibility.py read TITLE`, it reads a window as a screen reader walks it: every part's name, description
and text.
It needs the system's Python with its GObject bindings (python3-gi), dbus-daemon and at-spi2-core."""

import os
import shutil
import subprocess
import sys

EVENTS = ["object:", "window:", "focus:"]


def _accessibility_bus():
    from gi.repository import Gio, GLib
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000, None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)


def listen():
    from gi.repository import Gio, GLib
    bus = _accessibility_bus()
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


def read(title):
    """Prints what a screen reader can read of the window named `title` (its every part's name, description and
    text), one line each, as it walks the window's parts through the accessibility bus."""
    from gi.repository import Gio, GLib
    bus = _accessibility_bus()

    def call(name, path, interface, method, arguments=None, reply=None):
        return bus.call_sync(name, path, interface, method, arguments, GLib.VariantType(reply) if reply else None,
                             Gio.DBusCallFlags.NONE, 5000, None).unpack()

    def prop(name, path, interface, key):
        return call(name, path, "org.freedesktop.DBus.Properties", "Get", GLib.Variant("(ss)", (interface, key)),
                    "(v)")[0]

    def children(name, path):
        return call(name, path, "org.a11y.atspi.Accessible", "GetChildren", None, "(a(so))")[0]

    def readable(name, path, depth=0):
        accessible = "org.a11y.atspi.Accessible"
        texts = [prop(name, path, accessible, "Name"), prop(name, path, accessible, "Description")]
        if "org.a11y.atspi.Text" in call(name, path, accessible, "GetInterfaces", None, "(as)")[0]:
            texts.append(call(name, path, "org.a11y.atspi.Text", "GetText", GLib.Variant("(ii)", (0, -1)), "(s)")[0])
        if depth < 30:
            for child_name, child_path in children(name, path):
                texts += readable(child_name, child_path, depth + 1)
        return texts

    for app_name, app_path in children("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"):
        for window_name, window_path in children(app_name, app_path):
            if prop(window_name, window_path, "org.a11y.atspi.Accessible", "Name") == title:
                for text in readable(window_name, window_path):
                    for line in text.splitlines():
                        if line.strip():
                            print(line.strip(), flush=True)
                return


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

    def read(self, title, timeout=30):
        """The lines a screen reader can read of the program's window named `title` through the accessibility bus
        (its parts' names, descriptions and texts); [] when there is no such window."""
        env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=self.home, DBUS_SESSION_BUS_ADDRESS=self.address)
        reader = subprocess.run([_python_with_bindings(), os.path.abspath(__file__), "read", title], env=env,
                                capture_output=True, text=True, timeout=timeout)
        return reader.stdout.splitlines()

    def stop(self):
        for process in [self.client, self.daemon]:
            if process and process.poll() is None:
                process.kill()
                process.wait()


if __name__ == "__main__":
    if sys.argv[1:2] == ["read"]:
        read(sys.argv[2])
    else:
        listen()
