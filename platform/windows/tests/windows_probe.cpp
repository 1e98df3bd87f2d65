// Looks at a quiz program from outside, as Windows sees it, for the Windows tests under Wine.
//
//   corvane_windows_probe window <program.exe>
//       reads the program file's embedded manifest, starts the program as a student would,
//       reads the real window styles of its window, closes it with its close button's message
//       and checks that it ends with status 0
//   corvane_windows_probe run <program.exe> [argument...]
//       runs the program and waits until it and every process it started have ended; its
//       exit status is the program's
//
// Every finding is printed; the exit status is 0 only when everything is as the window's
// design says.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr int ClientWidth = 894;
constexpr int ClientHeight = 676;
constexpr DWORD StartTimeoutMs = 120000;
constexpr DWORD CloseTimeoutMs = 60000;
// "Алгоритм и инструкции"
constexpr wchar_t Caption[] = L"\u0410\u043b\u0433\u043e\u0440\u0438\u0442\u043c \u0438 "
                              L"\u0438\u043d\u0441\u0442\u0440\u0443\u043a\u0446\u0438\u0438";

int g_failures = 0;

void Check(bool ok, const char *what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", what);
    if (!ok) {
        ++g_failures;
    }
}

std::string Narrow(const std::wstring &text)
{
    const int size
        = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, result.data(), size, nullptr, nullptr);
    return result;
}

void CheckManifest(const wchar_t *program)
{
    HMODULE module = LoadLibraryExW(program, nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    Check(module != nullptr, "the program file loads as a resource file");
    if (module == nullptr) {
        return;
    }
    // The process manifest is the RT_MANIFEST resource number 1.
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    Check(resource != nullptr, "the program carries a process manifest");
    if (resource != nullptr) {
        const auto *data = static_cast<const char *>(LockResource(LoadResource(module, resource)));
        const std::string manifest(data, SizeofResource(module, resource));
        std::printf("manifest:\n%s\n", manifest.c_str());
        const auto has
            = [&manifest](const char *text) { return manifest.find(text) != std::string::npos; };
        Check(has("name=\"Microsoft.Windows.Common-Controls\"") && has("version=\"6.0.0.0\""),
              "the manifest asks for the common controls 6.0.0.0");
        Check(has("level=\"asInvoker\""), "the manifest asks for the execution level asInvoker");
    }
    Check(FindResourceW(module, L"IDI_ICON1", MAKEINTRESOURCEW(14)) != nullptr,
          "the program carries its icon");
    FreeLibrary(module);
}

struct Search {
    DWORD processId = 0;
    HWND window = nullptr;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM context)
{
    auto *search = reinterpret_cast<Search *>(context);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && IsWindowVisible(window)
        && GetWindow(window, GW_OWNER) == nullptr) {
        search->window = window;
        return FALSE;
    }
    return TRUE;
}

void CheckWindow(HWND window)
{
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    std::printf("style 0x%08lx, extended style 0x%08lx\n", style, exStyle);
    Check((exStyle & WS_EX_TOOLWINDOW) != 0, "tool window (thin caption)");
    Check((exStyle & WS_EX_TOPMOST) != 0, "stays on top");
    // An unowned window with WS_EX_APPWINDOW has a taskbar button even as a tool window.
    Check((exStyle & WS_EX_APPWINDOW) != 0 && GetWindow(window, GW_OWNER) == nullptr,
          "a taskbar button of its own");
    Check((style & WS_CAPTION) == WS_CAPTION && (style & WS_SYSMENU) != 0,
          "a caption with a close button");
    Check((style & WS_THICKFRAME) == 0, "no sizing border");
    Check((style & WS_MAXIMIZEBOX) == 0, "no maximise box");
    Check((style & WS_MINIMIZEBOX) == 0, "no minimise box");

    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    std::printf("caption: %s\n", Narrow(text).c_str());
    Check(std::wcscmp(text, Caption) == 0, "the caption is the quiz's");

    RECT client{};
    GetClientRect(window, &client);
    const UINT dpi = GetDpiForWindow(window);
    std::printf("client area %ld x %ld at %u dpi\n", client.right, client.bottom, dpi);
    Check(client.right == MulDiv(ClientWidth, static_cast<int>(dpi), 96)
              && client.bottom == MulDiv(ClientHeight, static_cast<int>(dpi), 96),
          "the client area is 894 x 676 at 96 dpi");

    RECT frame{};
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &work = monitor.rcWork;
    std::printf("frame %ld,%ld-%ld,%ld on the work area %ld,%ld-%ld,%ld\n", frame.left, frame.top,
                frame.right, frame.bottom, work.left, work.top, work.right, work.bottom);
    const long dx = (frame.left + frame.right) - (work.left + work.right);
    const long dy = (frame.top + frame.bottom) - (work.top + work.bottom);
    Check(dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2, "centred on the screen");
}

int ProbeWindow(const wchar_t *program)
{
    CheckManifest(program);

    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::printf("FAIL: the program does not start (error %lu)\n", GetLastError());
        return 1;
    }

    // The window is shown before the program first waits for input; until then every turn
    // waits on the process, so an early end is seen at once.
    Search search;
    search.processId = process.dwProcessId;
    const ULONGLONG deadline = GetTickCount64() + StartTimeoutMs;
    WaitForInputIdle(process.hProcess, StartTimeoutMs);
    while (search.window == nullptr && GetTickCount64() < deadline) {
        EnumWindows(&FindShownWindow, reinterpret_cast<LPARAM>(&search));
        if (search.window == nullptr
            && WaitForSingleObject(process.hProcess, 20) == WAIT_OBJECT_0) {
            break;
        }
    }
    Check(search.window != nullptr, "the program shows its window");
    if (search.window != nullptr) {
        CheckWindow(search.window);
        // What the close button sends.
        PostMessageW(search.window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    const bool ended = WaitForSingleObject(process.hProcess, CloseTimeoutMs) == WAIT_OBJECT_0;
    DWORD status = STILL_ACTIVE;
    GetExitCodeProcess(process.hProcess, &status);
    if (!ended) {
        TerminateProcess(process.hProcess, 1);
    }
    std::printf("exit status %lu\n", status);
    Check(ended && status == 0, "closing the window ends the program with status 0");
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return g_failures == 0 ? 0 : 1;
}

// The image paths of the processes the job holds now.
std::vector<std::wstring> JobProcesses(HANDLE job)
{
    struct {
        JOBOBJECT_BASIC_PROCESS_ID_LIST list;
        ULONG_PTR more[63];
    } ids{};
    ids.list.NumberOfAssignedProcesses = 64;
    std::vector<std::wstring> paths;
    if (!QueryInformationJobObject(job, JobObjectBasicProcessIdList, &ids, sizeof ids, nullptr)) {
        return paths;
    }
    for (DWORD i = 0; i < ids.list.NumberOfProcessIdsInList; ++i) {
        const auto id = static_cast<DWORD>(ids.list.ProcessIdList[i]);
        wchar_t path[MAX_PATH] = L"?";
        DWORD size = MAX_PATH;
        if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id)) {
            QueryFullProcessImageNameW(process, 0, path, &size);
            CloseHandle(process);
        }
        paths.emplace_back(path);
    }
    return paths;
}

// The desktop's own process, which the first program to need a desktop starts and which stays
// while anyone uses the desktop (this probe does): not part of what the program started.
bool OnlyTheDesktopLeft(HANDLE job)
{
    for (const std::wstring &path : JobProcesses(job)) {
        const std::size_t slash = path.find_last_of(L'\\');
        const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
        if (_wcsicmp(name.c_str(), L"explorer.exe") != 0) {
            return false;
        }
    }
    return true;
}

int RunWhole(int argc, wchar_t *argv[])
{
    // A job holds the program and every process it starts, also those that outlive it (an
    // uninstaller goes on from a copy of itself): the job's end is the end of them all.
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    HANDLE port = CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1);
    JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{};
    association.CompletionKey = job;
    association.CompletionPort = port;
    if (job == nullptr || port == nullptr
        || !SetInformationJobObject(job, JobObjectAssociateCompletionPortInformation, &association,
                                    sizeof association)) {
        std::printf("FAIL: no job object (error %lu)\n", GetLastError());
        return 1;
    }
    std::wstring commandLine;
    for (int i = 0; i < argc; ++i) {
        commandLine += (i == 0 ? L"\"" : L" ") + std::wstring(argv[i]) + (i == 0 ? L"\"" : L"");
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[0], commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                        nullptr, nullptr, &startup, &process)) {
        std::printf("FAIL: %s does not start (error %lu)\n", Narrow(argv[0]).c_str(),
                    GetLastError());
        return 1;
    }
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);

    bool allEnded = false;
    DWORD message = 0;
    ULONG_PTR key = 0;
    LPOVERLAPPED detail = nullptr;
    while (GetQueuedCompletionStatus(port, &message, &key, &detail, CloseTimeoutMs)) {
        if (key != reinterpret_cast<ULONG_PTR>(job)) {
            continue;
        }
        if (message == JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO
            || (message == JOB_OBJECT_MSG_EXIT_PROCESS && OnlyTheDesktopLeft(job))) {
            allEnded = true;
            break;
        }
    }
    DWORD status = 1;
    WaitForSingleObject(process.hProcess, CloseTimeoutMs);
    GetExitCodeProcess(process.hProcess, &status);
    if (!allEnded) {
        std::printf("FAIL: %s or a process it started still runs after %lu s:\n",
                    Narrow(argv[0]).c_str(), CloseTimeoutMs / 1000);
        for (const std::wstring &path : JobProcesses(job)) {
            std::printf("  %s\n", Narrow(path).c_str());
        }
        TerminateJobObject(job, 1);
        status = 1;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(port);
    CloseHandle(job);
    return static_cast<int>(status);
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc == 3 && std::wcscmp(argv[1], L"window") == 0) {
        return ProbeWindow(argv[2]);
    }
    if (argc >= 3 && std::wcscmp(argv[1], L"run") == 0) {
        return RunWhole(argc - 2, argv + 2);
    }
    std::fprintf(stderr, "usage: corvane_windows_probe window <program.exe>\n"
                         "       corvane_windows_probe run <program.exe> [argument...]\n");
    return 2;
}
