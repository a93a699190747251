// Reads a window as a Windows screen reader does, through UI Automation's client: every element
// below the top-level window whose title is the first argument, one line each, "Role: Name",
// indented by depth. Waits up to 30 seconds for the window. Exits 1 when it finds none.
#include <windows.h>
#include <uiautomation.h>

#include <cstdio>
#include <string>

namespace {

// Types without a case print as "Other", so an unlisted control still gets its line and its
// children are still walked.
const wchar_t* roleName(CONTROLTYPEID type) {
    switch (type) {
        case UIA_ButtonControlTypeId: return L"Button";
        case UIA_CheckBoxControlTypeId: return L"CheckBox";
        case UIA_ComboBoxControlTypeId: return L"ComboBox";
        case UIA_DataGridControlTypeId: return L"DataGrid";
        case UIA_DataItemControlTypeId: return L"DataItem";
        case UIA_EditControlTypeId: return L"Edit";
        case UIA_GroupControlTypeId: return L"Group";
        case UIA_HeaderControlTypeId: return L"Header";
        case UIA_HeaderItemControlTypeId: return L"HeaderItem";
        case UIA_HyperlinkControlTypeId: return L"Hyperlink";
        case UIA_ListControlTypeId: return L"List";
        case UIA_ListItemControlTypeId: return L"ListItem";
        case UIA_PaneControlTypeId: return L"Pane";
        case UIA_ScrollBarControlTypeId: return L"ScrollBar";
        case UIA_StatusBarControlTypeId: return L"StatusBar";
        case UIA_TableControlTypeId: return L"Table";
        case UIA_TextControlTypeId: return L"Text";
        case UIA_TitleBarControlTypeId: return L"TitleBar";
        case UIA_WindowControlTypeId: return L"Window";
        default: return L"Other";
    }
}

void print(IUIAutomationElement* element, int depth) {
    // These start values cover a property that cannot be read: type 0 falls to "Other", and a null
    // name leaves nothing after the colon.
    CONTROLTYPEID type = 0;
    BSTR name = nullptr;
    element->get_CurrentControlType(&type);
    element->get_CurrentName(&name);
    // Two spaces per level, so an element at depth 3 starts after six.
    std::wstring line(static_cast<std::size_t>(depth) * 2, L' ');
    line += roleName(type);
    line += L": ";
    if (name != nullptr) line += name;
    // The caller owns the returned BSTR. Its text is already copied into the line, and
    // SysFreeString accepts null.
    SysFreeString(name);
    // UTF-8, whatever the console's code page.
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
    // Passing -1 as the length makes the size count the terminating null, so the buffer has room
    // for it and "%s" stops there.
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, text.data(), size, nullptr, nullptr);
    std::printf("%s\n", text.c_str());
}

// Prints an element before its children, depth first, so each line's parent is the nearest line
// above it with less indent. The caller keeps its reference to the element; the references to
// children are released here.
void walk(IUIAutomationTreeWalker* walker, IUIAutomationElement* element, int depth) {
    print(element, depth);
    // The check comes after printing: an element at depth 13 still gets its line, but nothing
    // below it is visited. This bounds the recursion.
    if (depth > 12) return;
    IUIAutomationElement* child = nullptr;
    walker->GetFirstChildElement(element, &child);
    while (child != nullptr) {
        walk(walker, child, depth + 1);
        // The sibling is looked up from the child, so this must happen before the child is
        // released. Starting from null ends the loop when there is no further sibling.
        IUIAutomationElement* next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: uia_probe TITLE\n");
        return 2;
    }
    HWND window = nullptr;
    // 300 tries with 100 ms between them make up the 30 seconds. The null class name lets a window
    // of any class match by its title.
    for (int tries = 0; tries < 300 && window == nullptr; ++tries) {
        window = FindWindowW(nullptr, argv[1]);
        if (window == nullptr) Sleep(100);
    }
    if (window == nullptr) {
        std::fprintf(stderr, "uia_probe: no window with that title\n");
        return 1;
    }
    Sleep(500);  // the window's first paint and its provider
    // COM must be initialised on this thread before the automation object can be created.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation* automation = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IUIAutomation, reinterpret_cast<void**>(&automation)))) {
        std::fprintf(stderr, "uia_probe: no UI Automation client\n");
        return 1;
    }
    IUIAutomationElement* root = nullptr;
    IUIAutomationTreeWalker* walker = nullptr;
    HRESULT result = automation->ElementFromHandle(window, &root);
    if (FAILED(result) || root == nullptr) {
        std::fprintf(stderr, "uia_probe: the window has no UI Automation element (0x%08lx)\n",
                     static_cast<unsigned long>(result));
        return 1;
    }
    // A screen reader walks the control view; where the client has none (Wine's), every element
    // found below the window, in the order found.
    result = automation->get_ControlViewWalker(&walker);
    // Either branch prints the window itself at depth 0 first; only the walker gives real depths
    // below it.
    if (SUCCEEDED(result) && walker != nullptr) {
        walk(walker, root, 0);
        walker->Release();
    } else {
        IUIAutomationCondition* everything = nullptr;
        IUIAutomationElementArray* found = nullptr;
        automation->CreateTrueCondition(&everything);
        // Without a condition there is nothing to search with, so E_FAIL sends this case down the
        // same error path as a failed search.
        result = everything != nullptr
                     ? root->FindAll(TreeScope_Descendants, everything, &found)
                     : E_FAIL;
        if (FAILED(result) || found == nullptr) {
            std::fprintf(stderr, "uia_probe: no tree walker, and FindAll failed (0x%08lx)\n",
                         static_cast<unsigned long>(result));
            return 1;
        }
        // TreeScope_Descendants leaves out the window itself, so it is printed separately.
        print(root, 0);
        int count = 0;
        found->get_Length(&count);
        for (int i = 0; i < count; ++i) {
            IUIAutomationElement* element = nullptr;
            if (SUCCEEDED(found->GetElement(i, &element)) && element != nullptr) {
                // The array is flat and carries no parent links, so every descendant is printed at
                // depth 1, however deep it lies.
                print(element, 1);
                element->Release();
            }
        }
        found->Release();
        everything->Release();
    }
    std::fflush(stdout);
    // The remaining interfaces are released before CoUninitialize, since COM pointers must not be
    // used after it.
    root->Release();
    automation->Release();
    CoUninitialize();
    return 0;
}
