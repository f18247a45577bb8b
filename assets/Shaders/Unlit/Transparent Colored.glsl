// The plain sprite look: texture times vertex tint times the material colour.
#include "SpriteCommon.glsl"
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

#ifdef VERTEX
void main() {
    SpriteVertex(_MainTex_ST);
}
#endif

#ifdef FRAGMENT
void main() {
    vec4 c = texture(_MainTex, v_Uv) * v_Color * _Color;
    c.a *= ClipFactor();
    o_Color = c;
}
#endif
