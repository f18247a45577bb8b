// The gray-scale look: `_Intensity` blends from the sprite's own colours (0) to
// their luminance (1); the tint still applies on top.
#include "SpriteCommon.glsl"
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _Intensity;

#ifdef VERTEX
void main() {
    SpriteVertex(_MainTex_ST);
}
#endif

#ifdef FRAGMENT
void main() {
    vec4 t = texture(_MainTex, v_Uv);
    float gray = dot(t.rgb, vec3(0.299, 0.587, 0.114));
    vec4 c = vec4(mix(t.rgb, vec3(gray), clamp(_Intensity, 0.0, 1.0)), t.a) * v_Color * _Color;
    c.a *= ClipFactor();
    o_Color = c;
}
#endif
