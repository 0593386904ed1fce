#pragma once
// The query of the link table between customers and their attachments.

#include "BaseCustomerAttachmentXTabFX.h"

class TCustomerAttachmentXTabFX : public TBaseCustomerAttachmentXTabFX {
public:
    using TBaseCustomerAttachmentXTabFX::TBaseCustomerAttachmentXTabFX;
};
