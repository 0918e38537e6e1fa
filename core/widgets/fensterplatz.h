#ifndef KARN07_WIDGETS_FENSTERPLATZ_H
#define KARN07_WIDGETS_FENSTERPLATZ_H

// The room a window of the program may take on its screen, and the fit of
// a dialog into it. A dialog whose form is taller or wider than the room
// lets its form scroll (the form lies in one or more Rollflaeche, its
// button row outside them), so that the whole dialog and its buttons lie
// on the screen; where the screen has room, nothing changes.

#include <QRect>
#include <QSize>

#include <initializer_list>

class QWidget;
class Rollflaeche;

// The free area (without task bars) of the screen the window lies on, or
// of the primary screen. A test sets the free area of a screen of the size
// it needs with Freie_Flaeche_Vorgeben (an empty rectangle takes the
// screens' own again): the offscreen platform has only one screen, of
// 800 x 600.
QRect Freie_Flaeche(const QWidget& w);
void Freie_Flaeche_Vorgeben(const QRect& flaeche);

// The free area less the window's frame. A window manager's frame is not
// known before the window is first shown; the style's title-bar height
// stands in for it.
QSize Fensterplatz(const QWidget& w);

// Moves the window so that its frame lies on the free area, its title
// first where the window is larger.
void Auf_Den_Bildschirm(QWidget& w);

// Fits a dialog that is about to be shown, or shown, into its screen's
// room: bounds the scroll areas of its form so that its least size fits
// the room, takes its size down to the room and moves it onto the free
// area. The bounds leave the form room to grow later (another fastener
// type) up to what the screen gives it, so that the dialog never grows
// beyond the screen and the scroll areas take what is more. Call it each
// time the dialog is shown: it may open on another screen.
void Dialog_Einpassen(QWidget& dialog, std::initializer_list<Rollflaeche*> flaechen);

#endif
