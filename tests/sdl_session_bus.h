/*
 * Lets a test send desktop notifications over D-Bus and read back what arrived. PrivateSessionBus
 * starts the daemon and learns its address from a pipe; StandInNotificationServer connects to that
 * address, claims the notification name and records calls on its own thread. Neither constructor
 * reports failure by throwing for a bus or name it could not get, so ok() and then ready() are to
 * be checked before use. The bus has to outlive the server, so declare it first.
 */
#pragma once
// A session bus of the test's own (dbus-daemon on a socket in /tmp, activating nothing) and a
// stand-in for the desktop's notification service on it that keeps every notification it is
// given. Nothing of the machine's own session is touched.
#include <fcntl.h>
#include <gio/gio.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform_temp_dir.h"

// POSIX leaves this declaration to the program; the daemon is started with the test's own
// environment.
extern char** environ;

namespace engine::sdl::test {

class PrivateSessionBus {
public:
    // Blocks until the daemon has printed its address or closed its output. An early return leaves
    // address_ empty, which ok() reports.
    PrivateSessionBus() {
        const auto config = dir_.path() / "bus.conf";
        std::ofstream(config) << R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The daemon's standard output becomes the pipe's write end; the read end stays with the
        // test alone.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // Not the test's own output: a daemon outliving a crashed test must not hold it open.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::string configArg = "--config-file=" + config.string();
        // --nofork keeps pid_ the daemon's own process, which the destructor signals and waits
        // for; --print-address=1 writes the address to descriptor 1, the pipe.
        std::vector<std::string> args = {"dbus-daemon", configArg, "--nofork", "--print-address=1"};
        // These pointers lead into the strings of `args`, which must stay unchanged until the
        // spawn; the list ends with a null.
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int started =
            posix_spawnp(&pid_, "dbus-daemon", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // posix_spawnp returns the error number itself and may leave pid_ unspecified on failure,
        // hence the reset to 0.
        if (started != 0) {
            pid_ = 0;
            ::close(out[0]);
            return;
        }
        // The parent's write end is already closed, so a daemon that dies before printing ends
        // this read with end of file instead of blocking it forever.
        char c;
        while (::read(out[0], &c, 1) == 1 && c != '\n') address_ += c;
        ::close(out[0]);
    }
    ~PrivateSessionBus() {
        // Not just a shortcut: kill with pid 0 would signal the test's whole process group.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    // A copy would signal and wait for the same process a second time.
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
    bool ok() const { return pid_ > 0 && !address_.empty(); }
    const std::string& address() const { return address_; }

private:
    zarvok_test::TempDir dir_;
    pid_t pid_ = 0;
    std::string address_;
};

// org.freedesktop.Notifications on the given bus, served from a thread of its own.
class StandInNotificationServer {
public:
    struct Received {
        std::string appName, summary, body;
    };

    // `ready` lives on this stack and is lent to the thread by reference; waiting for the answer
    // keeps it alive until Serve has set it, and makes ready_ final before the constructor
    // returns.
    explicit StandInNotificationServer(const std::string& address) {
        std::promise<bool> ready;
        auto owned = ready.get_future();
        thread_ = std::thread([this, address, &ready] { Serve(address, ready); });
        ready_ = owned.get();
    }
    // loop_ is null when the name was not gained; the thread then ends by itself. The join comes
    // before the members go, because Call uses mutex_ and received_.
    ~StandInNotificationServer() {
        if (loop_ != nullptr) g_main_loop_quit(loop_);  // safe from any thread
        thread_.join();
    }
    StandInNotificationServer(const StandInNotificationServer&) = delete;
    StandInNotificationServer& operator=(const StandInNotificationServer&) = delete;

    bool ready() const { return ready_; }
    // Returns a copy made under the lock, as the service thread may append at any moment.
    std::vector<Received> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    // GDBus checks incoming calls against this description before they reach Call, so the argument
    // types here and the format string there must change together.
    static constexpr const char* kInterface = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
  </interface>
</node>)";

    // Static because GDBus takes a plain C callback; `self` is the pointer given at registration.
    // Each branch answers the invocation exactly once, or the caller would wait for its timeout.
    static void Call(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                     const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                     gpointer self) {
        auto& server = *static_cast<StandInNotificationServer*>(self);
        const std::string name = method;
        if (name == "Notify") {
            const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
            guint32 replaces = 0;
            gint32 timeout = 0;
            GVariant *actions = nullptr, *hints = nullptr;
            // The `&s` strings are borrowed from `parameters` and are copied into received_ below;
            // the `@` values are new references, so they are released here.
            g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary,
                          &body, &actions, &hints, &timeout);
            g_variant_unref(actions);
            g_variant_unref(hints);
            // The lock covers the reply too, so the id matches the entry just added: the first
            // notification gets 1, the second 2. `replaces` is ignored, so an update is kept as a
            // further entry.
            std::lock_guard lock(server.mutex_);
            server.received_.push_back({app, summary, body});
            g_dbus_method_invocation_return_value(
                invocation, g_variant_new("(u)", static_cast<guint32>(server.received_.size())));
        } else if (name == "GetServerInformation") {
            g_dbus_method_invocation_return_value(
                invocation, g_variant_new("(ssss)", "stand-in", "zarvok tests", "1", "1.2"));
        } else if (name == "GetCapabilities") {
            const gchar* capabilities[] = {"body", nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
        } else {
            // Only CloseNotification is left of the described methods. It returns nothing, and
            // received_ keeps the closed notification.
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }

    void Serve(const std::string& address, std::promise<bool>& ready) {
        GMainContext* context = g_main_context_new();
        // Objects registered below are served on the context that is thread-default at that
        // moment, so this push must come first for Call to run on this thread.
        g_main_context_push_thread_default(context);
        GError* error = nullptr;
        // Opens a connection of its own instead of GLib's shared one, so closing it at the end
        // disturbs no other user. The second flag makes it greet the daemon as a bus client.
        GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
        bool owned = false;
        if (connection != nullptr && node != nullptr) {
            static const GDBusInterfaceVTable vtable = {&Call, nullptr, nullptr, {}};
            // Registered before the name is requested, so whoever sees the name finds the object
            // already there.
            g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications",
                                              node->interfaces[0], &vtable, this, nullptr, nullptr);
            // Without queuing, a name already held elsewhere yields a reply other than 1 and
            // `owned` stays false, as it does on a timeout after 5000 ms.
            GVariant* reply = g_dbus_connection_call_sync(
                connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "RequestName",
                g_variant_new("(su)", "org.freedesktop.Notifications", 4u /* do not queue */),
                G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
            if (reply != nullptr) {
                guint32 result = 0;
                g_variant_get(reply, "(u)", &result);
                owned = result == 1;  // the primary owner
                g_variant_unref(reply);
            }
        }
        if (error != nullptr) g_error_free(error);
        if (owned) loop_ = g_main_loop_new(context, FALSE);
        // Reached on success and failure alike, since the constructor is blocked on it. `ready`
        // belongs to that constructor and must not be touched afterwards.
        ready.set_value(owned);
        if (loop_ != nullptr) {
            g_main_loop_run(loop_);
            g_main_loop_unref(loop_);
        }
        if (node != nullptr) g_dbus_node_info_unref(node);
        if (connection != nullptr) {
            // Closing drops the connection from the bus and with it the claimed name.
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    std::thread thread_;
    GMainLoop* loop_ = nullptr;  // set before `ready` is answered, then only read
    bool ready_ = false;
    // Mutable so that the const received() can lock it; it guards received_.
    mutable std::mutex mutex_;
    std::vector<Received> received_;
};

}  // namespace engine::sdl::test
