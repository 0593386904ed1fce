#include "EmbeddedBackend.h"

namespace driver {

dbxapi::IDbxConnection* EmbeddedConnect(const std::wstring& folder, const ConnectParams&,
                                        Diagnostics& diagnostics) {
  diagnostics.SetError(0, WithRecognisedText(ErrorKind::ServerNotFound,
                                             L"The embedded server in '" + folder + L"' is not available.", L""));
  return nullptr;
}

}  // namespace driver
