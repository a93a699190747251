#pragma once

#include <QString>
#include <functional>

class QObject;
class QWindow;

// Asks the compositor for an activation token for WINDOW, the one the user clicked in, so that
// what opens an address may bring its window to the front. DONE gets the token, or an empty
// text where there is none to be had: not on Wayland, a compositor without activation, or a Qt
// before 6.5, which cannot ask. DONE is called once, in the event loop, never from within.
void requestActivationToken(QWindow* window, QObject* context,
                            std::function<void(const QString&)> done);
