#include "processGuard.h"

#if defined(_WIN32)
#include <windows.h>

#include <aclapi.h>

#include <vector>

namespace {

bool denyOtherProcesses() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    const bool gotUser =
        size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
    CloseHandle(token);
    if (!gotUser)
        return false;
    PSID user = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;

    // The user's other processes may see, wait for and end this one, but not read or write
    // its memory, inject a thread or duplicate its handles.
    const DWORD allowed = PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE | PROCESS_TERMINATE;
    const DWORD aclSize = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(user);
    std::vector<unsigned char> aclBuffer(aclSize);
    PACL acl = reinterpret_cast<PACL>(aclBuffer.data());
    if (!InitializeAcl(acl, aclSize, ACL_REVISION) ||
        !AddAccessAllowedAce(acl, ACL_REVISION, allowed, user))
        return false;
    // Protected, so that no inherited entry grants more.
    return SetSecurityInfo(GetCurrentProcess(), SE_KERNEL_OBJECT,
                           DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                           nullptr, acl, nullptr) == ERROR_SUCCESS;
}

} // namespace

bool closeProcess() {
    // First, before any DLL is loaded on demand: the delay-loaded ones (see the build) and
    // Qt's plugins then come from System32, never from the program's folder.
    const bool dllsFromSystem = SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32) != 0;
    return denyOtherProcesses() && dllsFromSystem;
}

#elif defined(__linux__)
#include <sys/prctl.h>
#include <sys/resource.h>

bool closeProcess() {
    const rlimit noCore{0, 0};
    const bool noCoreFiles = setrlimit(RLIMIT_CORE, &noCore) == 0;
    const bool notDumpable = prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    return noCoreFiles && notDumpable;
}

#else
#include <sys/resource.h>

bool closeProcess() {
    const rlimit noCore{0, 0};
    return setrlimit(RLIMIT_CORE, &noCore) == 0;
}
#endif
