#pragma once

// Per-pixel colour-space conversions: RGB and HSL (levels 0..1 and bytes)
// and RGB and studio-range YCbCr (BT.601). Hue in degrees.

float hueFractionToLevel(float p, float q, float t);
float hueDegreesToLevel(float p, float q, float hue);
void hslToRgb(float hue, float saturation, float lightness, float& red, float& green, float& blue);
void rgbToHsl(float red, float green, float blue, double& hue, double& saturation,
              double& lightness);
void rgbBytesToHsl(unsigned int red, unsigned int green, unsigned int blue, double& hue,
                   double& saturation, double& lightness);
void hslToRgbBytes(float hue, float saturation, float lightness, unsigned char& red,
                   unsigned char& green, unsigned char& blue);
void rgbToYCbCr(unsigned int red, unsigned int green, unsigned int blue, float& cr, float& y,
                float& cb);
void ycbcrToRgb(float cr, float cb, float y, unsigned char& red, unsigned char& green,
                unsigned char& blue);
