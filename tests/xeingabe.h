#ifndef KARN07_TESTS_XEINGABE_H
#define KARN07_TESTS_XEINGABE_H

// A person's mouse and keyboard on a real X display, for the tests that
// run under xvfb-run with QT_QPA_PLATFORM=xcb. The events go from a
// connection of the test's own through the X server to the window under
// the pointer or to the window that has the keyboard, as a person's input
// does: they pass Qt's platform plugin, which drops input to a window that
// a modal dialog blocks. (QTest's widget events are handed to the widget
// directly and would never see that.)

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace xeingabe {

class VERBINDUNG {
public:
    VERBINDUNG()
    {
        int nummer = 0;
        c_ = xcb_connect(nullptr, &nummer);
        if (!c_ || xcb_connection_has_error(c_))
            return;
        const xcb_setup_t* setup = xcb_get_setup(c_);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < nummer && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem)
            return;
        wurzel_ = it.data->root;
        // An unseen window whose property changes tell the server's time.
        uhr_ = xcb_generate_id(c_);
        const uint32_t maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, uhr_, wurzel_, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &maske);
    }
    ~VERBINDUNG()
    {
        if (c_)
            xcb_disconnect(c_);
    }
    VERBINDUNG(const VERBINDUNG&) = delete;
    VERBINDUNG& operator=(const VERBINDUNG&) = delete;

    bool ok() const { return c_ && !xcb_connection_has_error(c_) && wurzel_ != XCB_NONE; }

    // Moves the pointer to (x, y) of the root window and returns the window
    // of the top level that lies there, the one a click there reaches.
    xcb_window_t zeiger_nach(int x, int y)
    {
        xcb_warp_pointer(c_, XCB_NONE, wurzel_, 0, 0, 0, 0, static_cast<int16_t>(x), static_cast<int16_t>(y));
        xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c_, xcb_query_pointer(c_, wurzel_), nullptr);
        const xcb_window_t oben = r ? r->child : XCB_NONE;
        std::free(r);
        return oben;
    }

    // A click of the left button at (x, y) of the root window: the pointer
    // goes there, and the press and the release go to the window that lies
    // there. Returns that window.
    xcb_window_t klick(int x, int y)
    {
        const xcb_window_t fenster = zeiger_nach(x, y);
        if (fenster == XCB_NONE)
            return fenster;
        xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, wurzel_, fenster, static_cast<int16_t>(x), static_cast<int16_t>(y)),
            nullptr);
        const int fx = t ? t->dst_x : x;
        const int fy = t ? t->dst_y : y;
        std::free(t);
        const xcb_timestamp_t zeit = jetzt();
        for (bool druck : {true, false}) {
            xcb_button_press_event_t e = {};
            e.response_type = druck ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE;
            e.detail = 1;
            e.time = zeit;
            e.root = wurzel_;
            e.event = fenster;
            e.child = XCB_NONE;
            e.root_x = static_cast<int16_t>(x);
            e.root_y = static_cast<int16_t>(y);
            e.event_x = static_cast<int16_t>(fx);
            e.event_y = static_cast<int16_t>(fy);
            e.state = druck ? 0 : XCB_BUTTON_MASK_1;
            e.same_screen = 1;
            senden(fenster, e);
        }
        warten();
        return fenster;
    }

    // The window that has the keyboard (XCB_NONE or the pointer-root code
    // 1 when no window has it).
    xcb_window_t fokus()
    {
        xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        const xcb_window_t f = r ? r->focus : XCB_NONE;
        std::free(r);
        return f;
    }

    // A press and release of the key with the keysym (0xff0d Return, 0xff1b
    // Escape) to the window that has the keyboard; false when the keyboard
    // has no such key or no window has the keyboard.
    bool taste(xcb_keysym_t sym)
    {
        const xcb_keycode_t code = tastencode(sym);
        const xcb_window_t f = fokus();
        if (!code || f == XCB_NONE || f == XCB_INPUT_FOCUS_POINTER_ROOT)
            return false;
        const xcb_timestamp_t zeit = jetzt();
        for (bool druck : {true, false}) {
            xcb_key_press_event_t e = {};
            e.response_type = druck ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
            e.detail = code;
            e.time = zeit;
            e.root = wurzel_;
            e.event = f;
            e.child = XCB_NONE;
            e.same_screen = 1;
            senden(XCB_SEND_EVENT_DEST_ITEM_FOCUS, e);
        }
        warten();
        return true;
    }

    // The top levels of the root window from the bottom of the stack to
    // its top.
    std::vector<xcb_window_t> stapel()
    {
        std::vector<xcb_window_t> fenster;
        xcb_query_tree_reply_t* r = xcb_query_tree_reply(c_, xcb_query_tree(c_, wurzel_), nullptr);
        if (r) {
            const xcb_window_t* kinder = xcb_query_tree_children(r);
            fenster.assign(kinder, kinder + xcb_query_tree_children_length(r));
            std::free(r);
        }
        return fenster;
    }

private:
    // An event of 32 bytes, sent with an empty event mask: the server hands
    // it to the client that made the window, whatever that one selected.
    template <class EVENT>
    void senden(xcb_window_t ziel, const EVENT& e)
    {
        static_assert(sizeof(EVENT) == 32, "X events are 32 bytes");
        xcb_send_event(c_, 0, ziel, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    }

    // The server's time now: the time of a change of the unseen window's
    // property.
    xcb_timestamp_t jetzt()
    {
        xcb_change_property(c_, XCB_PROP_MODE_APPEND, uhr_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
        xcb_flush(c_);
        while (xcb_generic_event_t* e = xcb_wait_for_event(c_)) {
            const bool aenderung = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            const xcb_timestamp_t zeit = aenderung ? reinterpret_cast<xcb_property_notify_event_t*>(e)->time : 0;
            std::free(e);
            if (aenderung)
                return zeit;
        }
        return XCB_CURRENT_TIME;
    }

    // A round trip: what was sent has reached the server.
    void warten() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    xcb_keycode_t tastencode(xcb_keysym_t sym)
    {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int anzahl = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* r = xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<uint8_t>(anzahl)), nullptr);
        xcb_keycode_t code = 0;
        if (r) {
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
            const int je_taste = r->keysyms_per_keycode;
            for (int k = 0; k < anzahl && !code; ++k)
                for (int j = 0; j < je_taste; ++j)
                    if (syms[k * je_taste + j] == sym) {
                        code = static_cast<xcb_keycode_t>(setup->min_keycode + k);
                        break;
                    }
            std::free(r);
        }
        return code;
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t wurzel_ = XCB_NONE;
    xcb_window_t uhr_ = XCB_NONE;
};

}  // namespace xeingabe

#endif
