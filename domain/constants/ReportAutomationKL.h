#pragma once
// The label lists of the report automation, translatable, loaded by the module's start-up step.

#include "SysUtils.h"

#include <array>

const std::array<String, 16>& ReportAutomationReportNames();
const std::array<String, 5>& ReportAutomationOutputNames();
const std::array<String, 6>& ReportAutomationFormatNames();
const std::array<String, 3>& ReportAutomationTimingNames();
const std::array<String, 13>& ReportAutomationPeriodNames();

// Start-up and clean-up steps, registered at their place in the module order.
void ReportAutomationKLStartup();
void ReportAutomationKLCleanup();
