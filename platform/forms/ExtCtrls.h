/*
 * Declares two drawn controls: a panel with its own window, which can hold other controls, and a
 * windowless image. Both keep their appearance in plain fields that Paint reads, so a change has
 * to go through the setters to become visible.
 */
#pragma once
// Panel (bevels, caption) and image (icon or picture).
#include "Controls.h"

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* AOwner, const TControlArgs& args = {});

    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel value);
    TPanelBevel BevelInner() const { return FBevelInner; }
    void SetBevelInner(TPanelBevel value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;

private:
    // The outer bevel is drawn first and the inner one within it, each FBevelWidth pixels wide.
    TPanelBevel FBevelOuter = bvRaised;
    TPanelBevel FBevelInner = bvNone;
    int FBevelWidth = 1;
    TAlignment FAlignment = taCenter;
};

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* AOwner, const TControlArgs& args = {});

    // The image keeps ownership; changes made through this pointer reach PictureChanged by the
    // picture's OnChange.
    TPicture* Picture() { return &FPicture; }
    bool Center() const { return FCenter; }
    void SetCenter(bool value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);

    void Paint() override;

private:
    void PictureChanged();

    TPicture FPicture;
    // Ignored while FStretch is set.
    bool FCenter = false;
    bool FStretch = false;
    bool FAutoSize = false;
    bool FTransparent = false;
};
