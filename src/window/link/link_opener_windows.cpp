// The web address on Windows: the shell opens it ("open", as a click in Explorer does), in the
// browser the user chose, on behalf of the window clicked in.
#include "link_opener.h"

#include <QMetaObject>
#include <QWidget>
#include <QWindow>
#include <string>

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

namespace {

// The shell may hand the address to an extension that needs COM, in a single-threaded
// apartment. Qt's windows platform has one on its thread already; this makes sure of it for
// the call (and leaves it as it was after).
class ShellApartment {
public:
    ShellApartment()
        : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~ShellApartment() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ShellApartment(const ShellApartment&) = delete;
    ShellApartment& operator=(const ShellApartment&) = delete;

private:
    HRESULT result_;
};

}  // namespace

LinkOpener::LinkOpener(QObject* parent) : QObject(parent) {}

void LinkOpener::open(const QUrl& url, QWidget* window) {
    // What the shell shows of its own (a browser's question, say) belongs to the window clicked in.
    const QWindow* handle = window != nullptr ? window->window()->windowHandle() : nullptr;
    const HWND owner = handle != nullptr ? reinterpret_cast<HWND>(handle->winId()) : nullptr;
    const std::wstring address = url.toString(QUrl::FullyEncoded).toStdWString();
    const ShellApartment apartment;
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    // No error box of the shell's own: the window says "Link Error" itself, once.
    request.fMask = SEE_MASK_FLAG_NO_UI;
    request.hwnd = owner;
    request.lpVerb = L"open";
    request.lpFile = address.c_str();
    request.nShow = SW_SHOWNORMAL;
    // A failure is told through the event loop, as on Linux, after the click.
    if (ShellExecuteExW(&request) == FALSE) {
        QMetaObject::invokeMethod(this, [this] { emit failed(); }, Qt::QueuedConnection);
    }
}
